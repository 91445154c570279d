#pragma once
// The engine's frame clock: what Time reports, moved on once a frame from the time source.

#include <cstdint>

namespace hemline::engine {

class FrameClock {
 public:
  // A frame never counts as longer than this, so a stall does not make everything jump.
  static constexpr double kMaxFrameSeconds = 1.0 / 3.0;
  static constexpr double kFixedStepSeconds = 1.0 / 50.0;

  // Sets the real time that the first frame counts from.
  void Reset(double real_seconds);
  // Starts a new frame at this real time; returns the number of fixed steps it owes.
  int BeginFrame(double real_seconds);

  std::uint64_t frame() const { return frame_; }
  double delta() const { return delta_; }
  double unscaled_delta() const { return unscaled_delta_; }
  double now() const { return now_; }
  double unscaled_now() const { return unscaled_now_; }
  double real_now() const { return real_now_; }
  float scale() const { return scale_; }
  void set_scale(float scale) { scale_ = scale < 0 ? 0 : scale; }

 private:
  std::uint64_t frame_ = 0;
  double last_real_ = 0;
  double delta_ = 0;
  double unscaled_delta_ = 0;
  double now_ = 0;
  double unscaled_now_ = 0;
  double real_now_ = 0;
  double fixed_owed_ = 0;
  float scale_ = 1;
};

}  // namespace hemline::engine
