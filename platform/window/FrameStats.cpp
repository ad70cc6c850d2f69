/*
 * Collects frame times in milliseconds after a warm-up and reports them as percentiles; each query
 * sorts a copy, so samples_ keeps arrival order.
 */
#include "platform/window/FrameStats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace platform::window {

void FrameStats::Add(double seconds) {
  if (++seen_ <= kWarmUpFrames) return;
  samples_.push_back(seconds * 1000.0);
}

double FrameStats::PercentileMs(double q) const {
  if (samples_.empty()) return 0;
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  // With 15 samples, q 0.9 gives ceil(13.5) = 14, hence sorted[13]. At q 0 the rank is 0 and the
  // clamp lifts it to 1.
  size_t rank = size_t(std::ceil(std::clamp(q, 0.0, 1.0) * double(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string FrameStats::Summary() const {
  if (samples_.empty()) return "frame time: not enough frames";
  return fmt::format("frame time over {} frames: median {:.2f} ms, p90 {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms",
                     samples_.size(), PercentileMs(0.5), PercentileMs(0.9), PercentileMs(0.99), PercentileMs(1.0));
}

}  // namespace platform::window
