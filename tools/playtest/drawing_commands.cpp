// The only commands that draw: screenshots, and the measuring of frames.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "commands.h"
#include "engine/render/renderer.h"

namespace kb::playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
  // The steady clock never runs backwards, so a change of the system's time cannot spoil a
  // measurement.
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Rounded(double value) { return std::round(value * 1000) / 1000; }

Json Shot(Rig& rig, Arguments arguments) {
  // Draw finishes the frame before Capture reads it.
  if (!SavePng(rig.driver.Draw().Capture(), arguments[0])) Fail("cannot write {}", arguments[0]);
  return {};
}

Json Bench(Rig& rig, Arguments arguments) {
  // ToFrames gives 0 for "0", but the averages and the percentile below need at least one frame.
  const long frames = std::max(ToFrames(arguments[0]), 1L);
  rig.driver.RequireRunning();
  rig.driver.Draw();  // Compiling shaders and uploading art are not a frame's cost.

  std::vector<double> frameMs;
  double gameMs = 0;
  RenderStats most;
  for (long i = 0; i < frames; ++i) {
    const Stopwatch::time_point start = Stopwatch::now();
    rig.driver.Step();
    gameMs += MillisecondsSince(start);
    const RenderStats drawn = rig.driver.Draw().stats;
    // Taken from the same start as the game's share, so it covers both the step and the drawing.
    frameMs.push_back(MillisecondsSince(start));
    // The two peaks are kept apart and may come from different frames.
    most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
    most.triangles = std::max(most.triangles, drawn.triangles);
  }

  // The percentile below is read by position: of 200 sorted frames it takes index 198, the second
  // slowest.
  std::ranges::sort(frameMs);
  return {
      {"fps", Rounded(1000 * frames / std::reduce(frameMs.begin(), frameMs.end()))},
      {"p99_ms", Rounded(frameMs[frames * 99 / 100])},
      {"game_ms", Rounded(gameMs / frames)},
      {"draw_calls", most.drawCalls},
      {"triangles", most.triangles},
  };
}

}  // namespace

std::vector<Command> DrawingCommands() { return {{"shot", "FILE", Shot}, {"bench", "S", Bench}}; }

}  // namespace kb::playtest
