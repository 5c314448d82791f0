#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/time/DateTime.h"

class Calender;

// One day cell of a calendar: a toggle with a day number and a decorator image.
// The toggle is interactable while the cell is selectable and not on; the number
// takes the selected, selectable or unselectable colour.
class DateSelector : public engine::Component {
 public:
  engine::Color _selectableColor = engine::Color::Black();
  engine::Color _selectedColor = engine::Color::White();
  engine::Color _unselectableColor{0.5f, 0.5f, 0.5f, 1};

  // Scene data, set before the cell wakes; missing parts are taken from its own object.
  void SetParts(engine::Toggle* toggle, engine::Text* text, engine::Image* decorator);

  void Initialize(Calender& calender);
  void Enable(int year, int month, int day);
  void Disable();
  void SetSelectable(bool selectable) { _isSelectable.SetValue(selectable); }
  void SetDecorator(std::optional<engine::Color> color = std::nullopt);
  void Select();

  // Kept while the cell is disabled.
  const Korvi::DateTime& Date() const { return _date; }
  engine::Toggle* GetToggle() const { return _toggle.get(); }
  engine::Text* GetText() const { return _text.get(); }
  engine::Image* GetDecorator() const { return _decorator.get(); }
  const engine::ReactiveProperty<bool>& Available() const { return _isSelectable; }

 protected:
  void Awake() override;

 private:
  void RefreshLook();

  Korvi::DateTime _date;
  engine::ComponentRef<engine::Toggle> _toggle;
  engine::ComponentRef<engine::Text> _text;
  engine::ComponentRef<engine::Image> _decorator;
  engine::ComponentRef<Calender> _calender;
  engine::ReactiveProperty<bool> _isSelectable{true};
  engine::Subscription _selectableLook;
  int _lookListener = 0;
  int _selectListener = 0;
};
