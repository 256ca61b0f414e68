/*
 * Shapes a tween's progress by running tweeny's easing functions from 0 to 1.
 */
#include "engine/tween/ease.h"

#include <tweeny/easing.h>
#include <algorithm>

namespace engine {

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The end is returned directly, so rounding inside a curve cannot leave a tween just short of
  // its target.
  if (t >= 1.0f) return 1.0f;
  using tweeny::easing;
  switch (ease) {
    case Ease::LINEAR:
      return t;
    case Ease::IN_SINE:
      return easing::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_SINE:
      return easing::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_SINE:
      return easing::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case Ease::IN_QUAD:
      // For example, t = 0.5 gives 0.5 * 0.5 = 0.25.
      return easing::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_QUAD:
      return easing::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_QUAD:
      return easing::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::IN_CUBIC:
      return easing::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_CUBIC:
      return easing::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_CUBIC:
      return easing::cubicInOut.run(t, 0.0f, 1.0f);
    // The back and elastic curves can leave the range 0 to 1 on the way, so callers must not rely
    // on a bounded result.
    case Ease::IN_BACK:
      return easing::backIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_BACK:
      return easing::backOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_BACK:
      return easing::backInOut.run(t, 0.0f, 1.0f);
    case Ease::OUT_BOUNCE:
      return easing::bounceOut.run(t, 0.0f, 1.0f);
    case Ease::OUT_ELASTIC:
      return easing::elasticOut.run(t, 0.0f, 1.0f);
  }
  // Reached only by a value outside the enum, which is treated as linear.
  return t;
}

}  // namespace engine
