#pragma once
// Frame times of a windowed run, for --stats.
#include <string>
#include <vector>

namespace platform::window {

class FrameStats {
 public:
  // The first frames compile shaders and fill caches; they say nothing about play.
  static constexpr int kWarmUpFrames = 30;

  void Add(double seconds);
  int count() const { return int(samples_.size()); }
  // Milliseconds at quantile q in 0..1 (nearest rank); 0 without samples.
  double PercentileMs(double q) const;
  // One line: frames, median, p90, p99 and the worst frame.
  std::string Summary() const;

 private:
  int seen_ = 0;
  std::vector<double> samples_;
};

}  // namespace platform::window
