#pragma once
#include <cstdint>

#include "engine/core/Math.h"

// The one look every screen and popup takes: colours, type sizes, spacing, margins,
// corner radii. Sizes are in canvas units (the canvas is 1080 x 1920). Builders in
// UiKit.h apply them; a screen lays out its parts and picks roles, not values.
namespace zolt::style {

// 0xRRGGBB as a colour.
constexpr engine::Color Rgb(uint32_t rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Palette. Every text colour reads at 4.5:1 or better on the surfaces it sits on
// (the style test measures each pair).
namespace color {
constexpr engine::Color kBackground = Rgb(0x121A33);   // screens
constexpr engine::Color kSurface = Rgb(0x1E2848);      // panels, bars, popups
constexpr engine::Color kRaised = Rgb(0x2B3862);       // cards and wells on a panel
constexpr engine::Color kPrimary = Rgb(0x168045);      // the one button to press
constexpr engine::Color kPrimaryPressed = Rgb(0x10623A);
constexpr engine::Color kSecondary = Rgb(0x3A4C85);    // every other button
constexpr engine::Color kSecondaryPressed = Rgb(0x2E3D6B);
constexpr engine::Color kAccent = Rgb(0xFFC53D);       // gold: coins, titles, highlights
constexpr engine::Color kAccentPressed = Rgb(0xD9A22A);
constexpr engine::Color kSuccess = Rgb(0x1F7A48);
constexpr engine::Color kDanger = Rgb(0xC8363F);
constexpr engine::Color kDangerPressed = Rgb(0xA12A32);
constexpr engine::Color kText = Rgb(0xF4F6FF);         // on background, surface, raised, secondary
constexpr engine::Color kMutedText = Rgb(0xA8B2D6);    // captions, on background, surface, raised
constexpr engine::Color kTextOnPrimary = Rgb(0xFFFFFF);  // on primary, success, danger
constexpr engine::Color kTextOnAccent = Rgb(0x1A1530);   // on accent
constexpr engine::Color kDisabled = Rgb(0x4A5273);     // a button that cannot be pressed
constexpr engine::Color kDisabledText = Rgb(0xC9CEE0);  // on disabled
// The sheet behind a popup: takes the touches and darkens what is behind.
constexpr float kBackdropAlpha = 0.7f;
constexpr engine::Color kBackdrop = Rgb(0x05070F, kBackdropAlpha);
// Block colours for pictures of the puzzle (the home's board, the loading tiles).
constexpr engine::Color kBlocks[] = {Rgb(0xF59E33), Rgb(0x4CC26E), Rgb(0x4E8FF0), Rgb(0xEB5A64), Rgb(0xB36CF0)};
constexpr engine::Color kEmptyCell = Rgb(0x2B3862);
}  // namespace color

// Type scale: font sizes.
namespace type {
constexpr float kDisplay = 168;  // the game's name, a big score
constexpr float kTitle = 76;     // a screen's or popup's title, big numbers
constexpr float kHeading = 56;   // section heads, button labels on primary buttons
constexpr float kBody = 44;      // labels and messages
constexpr float kCaption = 34;   // small print under icons and numbers
// The smallest a label should need to shrink to; below it, text is too small to
// read and its box too small for it (labels still shrink further to stay inside).
constexpr float kMinimum = 26;
// Text at or above this size counts as large (3:1 contrast suffices).
constexpr float kLarge = 48;
}  // namespace type

// Spacing steps.
namespace space {
constexpr float kXs = 8;
constexpr float kS = 16;
constexpr float kM = 24;
constexpr float kL = 40;
constexpr float kXl = 64;
}  // namespace space

// Safe margins: nothing a player presses comes closer to the canvas's edge.
namespace margin {
constexpr float kSide = 40;
constexpr float kTop = 48;
constexpr float kBottom = 48;
}  // namespace margin

// Corner radii.
namespace radius {
constexpr int kSmall = 16;   // chips, badges
constexpr int kMedium = 28;  // buttons, cards
constexpr int kLarge = 44;   // panels, popups
}  // namespace radius

// The smallest side of anything a player presses.
constexpr float kMinTouch = 96;
// Inside a button or panel, between its edge and its label.
constexpr float kPadding = space::kM;

// WCAG relative luminance and the contrast ratio of two opaque colours (1..21).
float Luminance(engine::Color c);
float Contrast(engine::Color a, engine::Color b);
// A translucent colour over an opaque one.
engine::Color Over(engine::Color top, engine::Color below);

}  // namespace zolt::style
