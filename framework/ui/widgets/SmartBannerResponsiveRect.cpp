/*
 * Lifts the bottom edge of its rect at start by a dp height converted to pixels.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/widgets/SmartBannerResponsiveRect.h"

#include "engine/render/Screen.h"
#include "framework/ui/widgets/RectTransformExtensions.h"

float SmartBannerResponsiveRect::PixelToDP(float pixel) { return 160.0f / engine::Screen::dpi() * pixel; }
// One dp is one pixel at 160 dpi; at 320 dpi, 50 dp give 100 pixels.
float SmartBannerResponsiveRect::DPToPixel(float dp) { return engine::Screen::dpi() / 160.0f * dp; }

float SmartBannerResponsiveRect::GetBannerHeight(engine::RectTransform&) const { return DPToPixel(50); }

void SmartBannerResponsiveRect::FitRect() {
  engine::RectTransform& rect = engine::RectTransform::Ensure(gameObject());
  RectTransformExtensions::SetBottom(rect, GetBannerHeight(rect));
}
