#include "toolkit/GameIcon.h"

#include "platform/ui/SpritePainter.h"

namespace game::toolkit {

using namespace platform;

SpritePtr GameIcon(int size) {
  const Color night{0.10f, 0.13f, 0.20f, 1.0f};
  const Color house{0.04f, 0.05f, 0.09f, 1.0f};
  const Color amber{1.00f, 0.72f, 0.35f, 1.0f};
  const Color pastel{0.96f, 0.80f, 0.86f, 1.0f};
  const float s = float(size);
  SpritePainter paint("game icon", size, size);
  paint.FillRoundedRect({0, 0, s, s}, s * 0.18f, night);
  // Crescent: a pale disc with a night-coloured disc over most of it.
  paint.FillCircle({s * 0.70f, s * 0.27f}, s * 0.14f, pastel);
  paint.FillCircle({s * 0.64f, s * 0.23f}, s * 0.13f, night);
  // The house: a roof and walls standing on the bottom edge.
  paint.FillPolygon({{s * 0.16f, s * 0.56f}, {s * 0.45f, s * 0.32f}, {s * 0.74f, s * 0.56f}}, house);
  paint.FillRoundedRect({s * 0.22f, s * 0.54f, s * 0.46f, s * 0.34f}, s * 0.02f, house);
  paint.FillRoundedRect({s * 0.38f, s * 0.62f, s * 0.14f, s * 0.12f}, s * 0.015f, amber);
  return paint.Finish();
}

}  // namespace game::toolkit
