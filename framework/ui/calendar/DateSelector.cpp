/*
 * Runs one day cell, whose look follows from two states, the toggle being on and the cell being
 * selectable. Awake subscribes RefreshLook to both, so the other methods just change state.
 * Initialize ties the toggle to its calendar, which then hears of the cell being switched on.
 */
#include "framework/ui/calendar/DateSelector.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "framework/ui/calendar/Calender.h"

void DateSelector::SetParts(engine::Toggle* toggle, engine::Text* text, engine::Image* decorator) {
  _toggle.Reset(toggle);
  _text.Reset(text);
  _decorator.Reset(decorator);
}

void DateSelector::Awake() {
  // Parts given through SetParts are kept; only missing ones are searched for.
  if (!_toggle) _toggle.Reset(GetComponent<engine::Toggle>());
  if (!_text) _text.Reset(gameObject().GetComponentInChildren<engine::Text>(true));
  if (engine::Toggle* t = _toggle.get()) _lookListener = t->onValueChanged.AddListener([this](bool) { RefreshLook(); });
  _selectableLook = _isSelectable.Subscribe([this](bool) { RefreshLook(); });
}

void DateSelector::RefreshLook() {
  engine::Toggle* toggle = _toggle.get();
  const bool on = toggle && toggle->isOn();
  const bool selectable = _isSelectable.Value();
  // A toggle that is on takes no clicks, so the user cannot switch the chosen day off by clicking
  // it again.
  if (toggle) toggle->SetInteractable(selectable && !on);
  if (engine::Text* text = _text.get())
    text->SetColor(on ? _selectedColor : (selectable ? _selectableColor : _unselectableColor));
}

void DateSelector::Initialize(Calender& calender) {
  _calender.Reset(&calender);
  engine::Toggle* toggle = _toggle.get();
  if (!toggle) return;
  toggle->SetGroup(calender.GetToggleGroup());
  // Drops the listener of an earlier Initialize, or one click would report the date twice. Zero
  // means none was added.
  if (_selectListener) toggle->onValueChanged.RemoveListener(_selectListener);
  _selectListener = toggle->onValueChanged.AddListener([this](bool on) {
    // Switching off is not reported; the calendar hears just of the newly chosen cell.
    if (on && _calender) _calender->SelectDate(*this);
  });
}

void DateSelector::Enable(int year, int month, int day) {
  _isSelectable.SetValue(true);
  if (engine::Text* text = _text.get()) {
    text->SetEnabled(true);
    text->SetText(std::to_string(day));
  }
  _date = Korvi::DateTime(year, month, day);
}

void DateSelector::Disable() {
  // Leaves _date and the toggle's on state alone. The decorator is cleared here and Enable does
  // not bring it back, so it has to be set again afterwards.
  _isSelectable.SetValue(false);
  if (engine::Text* text = _text.get()) text->SetEnabled(false);
  if (engine::Image* d = _decorator.get()) d->SetColor(engine::Color::Clear());
}

void DateSelector::SetDecorator(std::optional<engine::Color> color) {
  // No colour means transparent, which hides the decorator.
  if (engine::Image* d = _decorator.get()) d->SetColor(color.value_or(engine::Color::Clear()));
}

void DateSelector::Select() {
  if (engine::Toggle* t = _toggle.get()) t->SetIsOn(true);
}
