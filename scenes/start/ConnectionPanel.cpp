// The connectivity gate's no-connection panel, dressed as a modal screen above everything else.
#include "ads/AdServices.h"
#include "ads/Duskling_InternetChecker.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/prefabs/Look.h"
#include "scenes/start/StartParts.h"

namespace scenes::start {

using namespace platform;

namespace {
// Above the consent canvas at 10, yet below the "NoVideo" popup at 60.
constexpr int kGateOrder = 50;
const Color kInk{0.08f, 0.07f, 0.06f, 1.0f};

// Moves one of the gate's objects onto the card, in the place of its one button.
void PlaceOnCard(GameObject& object, GameObject& card) {
  // The retry button and the loading text both come through here and so share one rectangle; the
  // checker shows one of them at a time.
  object.transform().SetParent(&card.transform(), false);
  RectTransform& rt = RectTransform::Of(object);
  rt.SetAnchor(UI::kBottom);
  rt.pivot = UI::kBottom;
  rt.sizeDelta = {300, look::kButtonHeight};
  rt.anchoredPosition = {0, 36};
}

// Turns the gate's bare object into a button: the image is what the button tints and what receives
// the click, and the click runs the gate's RetryConnection. The sprite's 300 by button height
// repeats the size set in PlaceOnCard, so the two have to change together.
void DressRetry(GameObject& retry, GameObject& card, const Ref<game::Duskling_InternetChecker>& gate) {
  PlaceOnCard(retry, card);
  Image& backing = retry.AddComponent<Image>();
  backing.sprite = Sprites::RoundedRect("retry backing", 300, int(look::kButtonHeight), 16.0f, look::kAmber);
  Button& button = retry.AddComponent<Button>();
  button.targetGraphic = &backing;
  button.onClick.Add(gate, &game::Duskling_InternetChecker::RetryConnection);
  Text& label = UI::CreateText(retry, "Text", UI::kCenter, {280, 60}, {}, "Try again", 28);
  label.color = kInk;
  // Keeps the label from taking the pointer in place of the image beneath it.
  label.raycastTarget = false;
}

void DressLoading(GameObject& loading, GameObject& card) {
  PlaceOnCard(loading, card);
  Text& text = loading.AddComponent<Text>();
  text.text = "Checking the connection...";
  text.fontSize = 26;
  text.fontStyle = FontStyle::Italic;
  text.color = look::kMuted;
}
}  // namespace

// The checker's builder supplies the panel, the retry object and the loading object; this function
// gives them their look. All three are dereferenced without a test, so the builder must have set
// them. The card has to exist before the other two can be moved onto it.
void AddConnectionGate(Scene& scene) {
  Ref<game::Duskling_InternetChecker> gate = game::BuildInternetChecker(scene);
  GameObject& root = gate->gameObject();
  RectTransform::Of(root);
  root.AddComponent<Canvas>().sortOrder = kGateOrder;
  GameObject& panel = *gate->popupPanel;
  RectTransform::Of(panel).Stretch();
  panel.AddComponent<Image>().color = {0.01f, 0.012f, 0.02f, 0.88f};
  GameObject& card = look::Panel(panel, "NoInternetCard", UI::kCenter, {660, 380}, {}, true);
  look::Title(card, "NoInternetTitle", "No connection", 32);
  look::Body(card, "NoInternetText",
             "Nightsitter needs the network to start. Check your Wi-Fi or mobile data, then try again.", 104, 580,
             110, 26);
  DressRetry(*gate->retyButton, card, gate);
  DressLoading(*gate->Loading, card);
}

}  // namespace scenes::start
