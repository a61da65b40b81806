/*
 * Keeps the answers with the frame in which each falls due, and runs those that are due as a frame
 * begins.
 */
#include "platform/stand_ins/conditions.h"

#include <utility>

#include "engine/scene/time.h"

namespace kb {

void StandInConditions::AnswerLater(std::function<void()> answer, int frames) {
  answers.push_back({Time().frame + frames, std::move(answer)});
}

void StandInConditions::BeginFrame() {
  // The list is emptied first, because an answer may itself call `AnswerLater` and add to it
  // during the loop.
  for (Answer& answer : std::exchange(answers, {})) {
    if (answer.frame <= Time().frame) {
      answer.run();
    } else {
      answers.push_back(std::move(answer));
    }
  }
}

}  // namespace kb
