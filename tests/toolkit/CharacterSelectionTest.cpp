/*
 * Checks buying, unlocking and selecting characters through three results: the saved preferences,
 * the coin total and the controls each card shows. LoadGarage stores the coins and builds the
 * cards, a test then calls the button handlers directly, and Shown and PriceText read the outcome.
 * Preferences that the scene should find at its start must be set before LoadGarage. The last
 * suite steps a left and right browser through its objects.
 */
#include "ToolKitTestScene.h"
#include "common/PrefKeys.h"
#include "platform/ui/Text.h"
#include "toolkit/ToolKit_Character_Selection.h"
#include "toolkit/ToolKit_Left_Right_Selection.h"

using namespace platform;
using namespace game;
namespace keys = game::keys;

namespace {

// What a card shows: its price label, buy control and select control.
struct Card {
  // The defaulted comparison lets one EXPECT_EQ check all three flags together.
  bool price, buy, select;
  bool operator==(const Card&) const = default;
};
// gtest finds this operator and prints the flags by name when two cards differ.
std::ostream& operator<<(std::ostream& os, const Card& c) {
  return os << "{price " << c.price << ", buy " << c.buy << ", select " << c.select << "}";
}

// Sets just the card and its price. The label that PriceText reads through PriceTxt is left for
// the component to find among the card's children.
Character_Selection Record(Ref<GameObject> card, int price) {
  Character_Selection c;
  c.Character = card;
  c.Price = price;
  return c;
}

class CharacterSelectionTest : public toolkit_test::ToolKitTest {
 protected:
  // Characters priced as given; each card has children 0 model, 1 price label, 2 buy, 3 select.
  void LoadGarage(std::vector<int> prices, int coins) {
    // Stored before the scene loads, so the coins are already there when its objects start.
    SetInt(keys::kDBSetTotalCoins, coins);
    LoadKit([&](Scene& s, toolkit::ToolKitRig&) {
      selection = s.CreateObject("Garage").AddComponent<ToolKit_Character_Selection>();
      for (size_t i = 0; i < prices.size(); ++i) {
        GameObject& card = s.CreateObject("Card" + std::to_string(i));
        // Creation order decides the child index, and both the component and Shown go by index, so
        // these four lines must keep their order.
        s.CreateObject("Model", card);
        s.CreateObject("Price", card).AddComponent<Text>();
        s.CreateObject("Buy", card);
        s.CreateObject("Select", card);
        selection->Characters.push_back(Record(card, prices[i]));
      }
    });
  }
  Card Shown(int i) {
    Transform& card = selection->Characters[size_t(i)].Character->transform();
    // Reads the child's own flag, so the answer does not depend on whether the card itself is
    // active.
    auto shown = [&](int child) { return card.GetChild(child)->gameObject().activeSelf(); };
    return {shown(1), shown(2), shown(3)};
  }
  const std::string& PriceText(int i) { return selection->Characters[size_t(i)].PriceTxt->text; }

  Ref<ToolKit_Character_Selection> selection;
};

// With 120 coins, character 1 at 100 can be bought and leaves 20, which is too little for
// character 2 at 250. The refusal must leave the coins, the lock and the card as they were and
// write no key.
TEST_F(CharacterSelectionTest, PurchaseTable) {
  LoadGarage({0, 100, 250}, 120);
  // The free character gets its label text as well, although its controls are left alone.
  EXPECT_EQ(PriceText(0), "0");
  EXPECT_EQ(PriceText(1), "100");
  EXPECT_EQ(PriceText(2), "250");
  EXPECT_EQ(Shown(1), (Card{true, true, false}));
  EXPECT_EQ(Shown(2), (Card{true, true, false}));
  // Logged compares whole lines, so the key must appear on a line of its own.
  EXPECT_TRUE(Logged("Player1"));

  selection->Character_Selection_Buy_Btn(1);
  EXPECT_EQ(db->DB_TotalCoins, 20);
  EXPECT_EQ(Int(keys::kDBSetTotalCoins), 20);
  EXPECT_EQ(Int("Player1"), 1);
  EXPECT_FALSE(selection->Characters[1].isLocked);
  EXPECT_EQ(Shown(1), (Card{false, false, true}));

  selection->Character_Selection_Buy_Btn(2);
  EXPECT_EQ(Int(keys::kDBSetTotalCoins), 20) << "not enough coins: refused";
  EXPECT_FALSE(PlayerPrefs::HasKey("Player2"));
  EXPECT_TRUE(selection->Characters[2].isLocked);
  EXPECT_EQ(Shown(2), (Card{true, true, false}));
}

TEST_F(CharacterSelectionTest, StartShowsWhatIsOwnedAndCharacterZeroKeepsItsSceneState) {
  SetInt("Player2", 1);
  SetInt("Player1", 5);  // only 1 means owned
  LoadGarage({0, 100, 250}, 0);
  EXPECT_EQ(Shown(1), (Card{true, true, false}));
  EXPECT_EQ(Shown(2), (Card{false, false, true}));
  // The card's children were created active, so three times true means that no one has switched
  // them.
  EXPECT_EQ(Shown(0), (Card{true, true, true})) << "nothing touched card 0";
  EXPECT_FALSE(PlayerPrefs::HasKey("Player0"));
}

TEST_F(CharacterSelectionTest, UnlockAllOwnsEveryCharacterForFree) {
  LoadGarage({0, 100, 250}, 120);
  selection->Character_Selection_UnlockAll();
  // Character 0 is left out, as no key is written for it.
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Int(keys::PlayerKey(i)), 1);
    EXPECT_EQ(Shown(i), (Card{false, false, true}));
  }
  // The two characters would cost 350 together, yet the 120 coins stay untouched.
  EXPECT_EQ(Int(keys::kDBSetTotalCoins), 120);
  EXPECT_FALSE(PlayerPrefs::HasKey("Player0"));
}

TEST_F(CharacterSelectionTest, SelectStoresEvenALockedIndexAndBadIndexesAreIgnored) {
  LoadGarage({0, 100, 250}, 500);
  // Selecting does not ask for ownership: no "Player2" key was set, and index 2 still reaches both
  // the preference and the database object.
  selection->Character_Selection_Select_Btn(2);
  EXPECT_EQ(Int(keys::kDBSetCharacterIdex), 2);
  EXPECT_EQ(db->DB_CurrentPlayerID, 2);

  // The nearest indexes outside a garage of three: one below the first and one past the last.
  for (int bad : {-1, 3}) {
    SCOPED_TRACE(bad);
    // Cleared in each round, so the count below covers these three calls alone.
    CurrentLog().ClearCapture();
    EXPECT_NO_THROW({
      selection->Character_Selection_Select_Btn(bad);
      selection->Character_Selection_Buy_Btn(bad);
      selection->Character_Selection_Check_Purchase(bad);
    });
    EXPECT_EQ(CurrentLog().lines().size(), 3u) << "one line each";
  }
  selection->Character_Selection_Buy_Btn(0);
  // Still 2 from the first selection, so neither the bad indexes nor the purchase attempt changed
  // the choice.
  EXPECT_EQ(Int(keys::kDBSetCharacterIdex), 2);
  EXPECT_EQ(Int(keys::kDBSetTotalCoins), 500) << "character 0 is not sold";
  EXPECT_FALSE(PlayerPrefs::HasKey("Player0"));
}

TEST_F(CharacterSelectionTest, BuyingAnOwnedCharacterChargesAgainWhenTheSceneAllowsIt) {
  LoadGarage({0, 100}, 250);
  selection->Character_Selection_Buy_Btn(1);
  selection->Character_Selection_Buy_Btn(1);
  // Both presses are charged: 250 goes to 150 and then to 50.
  EXPECT_EQ(Int(keys::kDBSetTotalCoins), 50);
}

TEST_F(CharacterSelectionTest, CardsMissingChildrenAreLoggedNotFatal) {
  LoadKit([&](Scene& s, toolkit::ToolKitRig&) {
    selection = s.CreateObject("Garage").AddComponent<ToolKit_Character_Selection>();
    // Two kinds of incomplete record: a card without children at index 0, and no card at all at
    // index 1.
    selection->Characters.push_back(Record(s.CreateObject("Bare card"), 0));
    selection->Characters.push_back(Record(nullptr, 10));
  });
  EXPECT_TRUE(Logged("settings: Bare card has no child 1 (price label)"));
  EXPECT_NO_THROW(selection->Character_Selection_UnlockAll());
  // Ownership is saved by index, so it is recorded even for the record that has no card.
  EXPECT_EQ(Int("Player1"), 1);
}

// Adds nothing to the base; it gives these tests a suite name of their own.
class LeftRightSelectionTest : public toolkit_test::ToolKitTest {};

TEST_F(LeftRightSelectionTest, ArrowsFollowTheIndexAndStopAtTheEnds) {
  Ref<ToolKit_Left_Right_Selection> browser;
  // Uses plain LoadScene because the browser needs just its two arrows and its objects.
  LoadScene("Browser", [&](Scene& s) {
    browser = s.CreateObject("Browser").AddComponent<ToolKit_Left_Right_Selection>();
    browser->Left_Btn = s.CreateObject("Left");
    browser->Right_Btn = s.CreateObject("Right");
    for (int i = 0; i < 3; ++i)
      browser->Left_Right_Selection_Objects.push_back(s.CreateObject("Car" + std::to_string(i)));
  });
  // Puts the whole state into one string: the index, the arrows that are active, and an x for each
  // active object. "1 <> .x." means index 1, both arrows, middle object shown.
  auto state = [&] {
    std::string s = std::to_string(browser->Left_Right_Selection_Id) + (browser->Left_Btn->activeSelf() ? " <" : " -") +
                    (browser->Right_Btn->activeSelf() ? "> " : "- ");
    for (const auto& o : browser->Left_Right_Selection_Objects) s += o->activeSelf() ? "x" : ".";
    return s;
  };
  EXPECT_EQ(state(), "0 <> xxx") << "before the first press the scene decides";
  browser->Selection_Right_Btn();
  EXPECT_EQ(state(), "1 <> .x.");
  browser->Selection_Right_Btn();
  // At the last index the right arrow goes away, and another press changes nothing.
  EXPECT_EQ(state(), "2 <- ..x");
  browser->Selection_Right_Btn();
  EXPECT_EQ(state(), "2 <- ..x") << "no further";
  // Two presses go from 2 through 1 to 0, where the left arrow is hidden instead.
  browser->Selection_Left_Btn();
  browser->Selection_Left_Btn();
  EXPECT_EQ(state(), "0 -> x..");
  browser->Selection_Left_Btn();
  EXPECT_EQ(state(), "0 -> x..");
}

}  // namespace
