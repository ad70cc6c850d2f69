// The first-run screen: the privacy policy with accept and decline, and the player's age.
#include "common/Consent.h"
#include "frontend/AgeSelection.h"
#include "frontend/ToolKit_Privacy_Policy.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/prefabs/Look.h"
#include "scenes/start/StartParts.h"
#include "toolkit/ToolKitBuildSettings.h"

namespace scenes::start {

using namespace platform;

namespace {
const Vector2 kButton{300, look::kButtonHeight};

// Offsets are measured down from the card's top edge: the title takes 30 to 87, the text 100 to
// 200 and the link button 212 to 276. The age row follows at 300, so a taller text block means
// moving everything below it.
void AddPolicyText(GameObject& card) {
  look::Title(card, "PrivacyTitle", "Before the night begins", 30, 38);
  look::Body(card, "PrivacyText",
             "Nightsitter keeps your settings and progress on this device and shows ads, which use "
             "your connection. Accept the privacy policy to play; declining closes the game.",
             100, 700, 100);
  look::Secondary(card, "PolicyLinkButton", UI::kTop, {300, 64}, {0, -212}, "Read the policy")
      .onClick.Add([] { Application::OpenURL(game::build_settings::kPrivacyUrl); });
}

game::AgeSelection& AddAge(GameObject& card) {
  GameObject& row = UI::CreateElement(card, "AgeSelection", UI::kTop, {640, 64}, {0, -300}).gameObject();
  UI::CreateText(row, "AgeLabel", UI::kLeft, {160, 48}, {0, 0}, "Your age", 28).alignment = TextAnchor::MiddleLeft;
  // Whole years from 0 to 99, starting at 0 to match the "0" in the value text. Within the 640
  // wide row the slider covers 170 to 530, between the label ending at 160 and the value starting
  // at 560.
  Slider& slider = look::PanelSlider(row, "AgeSlider", UI::kLeft, {360, 24}, {170, 0}, 0, 99, 0, true);
  Text& value = UI::CreateText(row, "AgeValue", UI::kRight, {80, 48}, {0, 0}, "0", 30);
  value.fontStyle = FontStyle::Bold;
  auto& age = row.AddComponent<game::AgeSelection>();
  age.slider = slider;
  age.Age = value;
  return age;
}
}  // namespace

void AddConsent(Scene& scene, GameObject& splash) {
  GameObject& canvas = UI::CreateCanvas(scene, "ConsentCanvas", 10);
  // The panel is created shown whatever consent is stored, and it carries the policy component
  // that both buttons call.
  GameObject& panel = look::Backdrop(canvas, "PrivacyPolicyPanel", true, 0.72f);
  GameObject& card = look::Panel(panel, "PrivacyCard", UI::kCenter, {800, 520}, {}, true);
  auto& policy = panel.AddComponent<game::ToolKit_Privacy_Policy>();
  AddPolicyText(card);
  game::AgeSelection& age = AddAge(card);

  Ref<game::ToolKit_Privacy_Policy> policyRef(policy);
  // Buttons 300 wide at 170 and -170 leave a gap of 40 between them.
  Button& accept = look::Primary(card, "AcceptButton", UI::kBottom, kButton, {170, 36}, "Accept");
  // Accepting is a chain of listeners: take the age, tell the policy component, store the consent,
  // then show the splash. Keep the splash last, so that consent has been dealt with before its
  // loader and screen event become active.
  accept.onClick.Add(Ref<game::AgeSelection>(age), &game::AgeSelection::selectAge);
  accept.onClick.Add(policyRef, &game::ToolKit_Privacy_Policy::ToolKit_Splash_Privay_Policy_Accept_Btn);
  accept.onClick.Add(game::StoreConsent);
  // The listener outlives this call, so it keeps a Ref and checks it on each press instead of
  // capturing the reference parameter.
  Ref<GameObject> splashRef(splash);
  accept.onClick.Add([splashRef] {
    if (GameObject* s = splashRef.Get()) s->SetActive(true);
  });
  // Declining goes to the policy component alone: no age is taken and no consent is stored here.
  look::Secondary(card, "DeclineButton", UI::kBottom, kButton, {-170, 36}, "Decline")
      .onClick.Add(policyRef, &game::ToolKit_Privacy_Policy::ToolKit_Splash_Privay_Policy_Decline_Btn);
}

}  // namespace scenes::start
