#pragma once
// A horizontal slider from minValue (left) to maxValue (right). Pressing or dragging on it sets
// the value under the pointer; the fill rectangle grows to the value and the handle sits there.
#include "platform/ui/Selectable.h"
#include "platform/ui/ValueEvent.h"

namespace platform {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
 public:
  // Stretched from the left of its parent to the value.
  Ref<RectTransform> fillRect;
  // Placed at the value across its parent.
  Ref<RectTransform> handleRect;
  // Runs with the new value whenever the value changes.
  ValueEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range and rounded when wholeNumbers is set; notifies only on a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool whole);

  void OnEnable() override { UpdateVisuals(); }
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void UpdateVisuals();
  // What the handle travels across: the handle's (or fill's) parent, else the slider itself.
  RectTransform& DragArea() const;

 private:
  float Constrain(float v) const;
  void Set(float v, bool notify);
  void SetFromPointer(const PointerEventData& eventData);

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace platform
