/*
 * Turns caption requests into a few visible rows. The static calls drop a request that is too far
 * away, empty, switched off or without a live component, and pass the rest to Add, which edits the
 * list of shown lines. Update ages that list and removes expired lines. Layout then copies it onto
 * rows that AddTo built once and that are only switched on and off.
 */
#include "platform/ui/Captions.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSize.h"
#include "platform/ui/UIFactory.h"

namespace platform {

namespace {

Ref<Captions> live;

const Color kBacking{0.0f, 0.0f, 0.0f, 0.78f};
constexpr float kWidestRow = 900, kBottomGap = 24;

}  // namespace

Captions* Captions::instance() { return live.Get(); }

bool Captions::enabledByPlayer() { return PlayerPrefs::GetInt(kPrefKey, 1) != 0; }

void Captions::Show(const std::string& line) {
  Captions* captions = instance();
  if (!captions || line.empty() || !enabledByPlayer()) return;
  captions->Add(line);
}

// Without a main camera there is nothing to measure from, so the line is shown at any distance.
void Captions::ShowFrom(const std::string& line, const Vector3& where, float earshot) {
  if (Camera* ears = Camera::main()) {
    if (Vector3::Distance(ears->transform().position(), where) > earshot) return;
  }
  Show(line);
}

Captions& Captions::AddTo(GameObject& canvas) {
  RectTransform& area = UI::CreateElement(canvas, "Captions", UI::kBottom, {kWidestRow, 260}, {0, kBottomGap});
  Captions& captions = area.gameObject().AddComponent<Captions>();
  for (int i = 0; i < kMaxLines; ++i) {
    Image& row = UI::CreateImage(area.gameObject(), "CaptionLine" + std::to_string(i), UI::kBottom, {400, 40}, {},
                                 nullptr, kBacking);
    // Neither the backing nor its text takes presses, so controls beneath a caption still work.
    row.raycastTarget = false;
    Text& text = UI::CreateText(row.gameObject(), "CaptionText", UI::kCenter, {kWidestRow, 40}, {}, "");
    text.raycastTarget = false;
    text.wrap = false;
    row.gameObject().SetActive(false);
    captions.rows_.push_back(row.gameObject());
  }
  return captions;
}

void Captions::OnEnable() { live = this; }

void Captions::OnDestroy() {
  // If another component has enabled itself since, it holds the reference, and destroying this one
  // must not clear it.
  if (live.Get() == this) live.Reset();
}

std::vector<std::string> Captions::lines() const {
  std::vector<std::string> words;
  for (const Line& line : shown_) words.push_back(line.words);
  return words;
}

void Captions::Add(const std::string& words) {
  // A sound heard again renews its line where it stands instead of stacking a copy.
  auto same = std::find_if(shown_.begin(), shown_.end(), [&](const Line& line) { return line.words == words; });
  if (same != shown_.end()) {
    // Words and order stay the same, so the rows need no new layout.
    same->age = 0;
    return;
  }
  shown_.push_back({words, 0});
  // Lines arrive one at a time, so dropping the single oldest is enough to return to the limit.
  if (int(shown_.size()) > kMaxLines) shown_.erase(shown_.begin());
  Layout();
}

void Captions::Update() {
  const size_t before = shown_.size();
  // Clearing after the size was taken makes the comparison below see a change, which hides the
  // rows in the same update.
  if (!enabledByPlayer()) shown_.clear();
  for (Line& line : shown_) line.age += Time::deltaTime();
  std::erase_if(shown_, [&](const Line& line) { return line.age >= seconds; });
  // The rows change only when a line comes or goes, or the player picks another text size.
  if (shown_.size() != before || TextSize::Sized(baseFontSize) != laidOutFontSize_) Layout();
}

// Newest lowest; each row as wide as its words, so the backing hides the room only behind them.
void Captions::Layout() {
  const int fontSize = TextSize::Sized(baseFontSize);
  laidOutFontSize_ = fontSize;
  const float height = float(fontSize) * 1.45f;
  float y = 0;
  for (size_t i = 0; i < rows_.size(); ++i) {
    GameObject* row = rows_[i].Get();
    if (!row) continue;
    const bool used = i < shown_.size();
    row->SetActive(used);
    if (!used) continue;
    // Row 0 is the lowest and takes the last line: with three lines, row 0 shows index 2 and row 2
    // shows index 0.
    const Line& line = shown_[shown_.size() - 1 - i];
    Text& text = *row->GetComponentInChildren<Text>(true);
    text.text = line.words;
    text.fontSize = fontSize;
    RectTransform& rect = RectTransform::Of(*row);
    // The width is estimated from the byte count, not measured: 20 bytes at size 26 give 286 + 36
    // = 322 units, and long lines stop at kWidestRow.
    rect.sizeDelta = {std::min(kWidestRow, float(line.words.size()) * float(fontSize) * 0.55f + 36), height};
    rect.anchoredPosition = {0, y};
    RectTransform::Of(text.gameObject()).sizeDelta = rect.sizeDelta;
    y += height + 6;
  }
}

}  // namespace platform
