/*
 * Checks text entry as a user meets it: the driver taps boxes, types and presses keys, and the
 * tests look at the text kept, the text shown and the signals sent. Keys go to the box that has
 * the focus, so a test first taps or fills one. What a box shows may differ from what getText
 * answers, as with passwords, placeholders and unfinished compositions, so the two are checked
 * apart.
 */
#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "tests/support/Driver.h"

namespace cardhall {
namespace {

using ::testing::ElementsAre;

class EditBoxTest : public ::testing::Test {
 protected:
  Ref<EditBox> addBox(Vec2 position) {
    auto added = driver.scene().addAt(EditBox::create({300, 60}), position);
    added->setFont("ctzip/fz.TTF", 30);
    return added;
  }

  void press(std::initializer_list<EditKey> keys) {
    for (const EditKey key : keys) driver.pressKey(key);
  }

  // Has to stand before the box, whose initialiser already uses the driver's scene.
  test::Driver driver;
  Ref<EditBox> box = addBox({400, 400});
};

TEST_F(EditBoxTest, EditsByCharactersNotBytes) {
  using enum EditKey;
  driver.fill(box, "Tiến lên");
  // The first Backspace takes the ê. At the start of the text, Left and Backspace do nothing; two
  // steps right then put the caret before the ế, which Delete removes.
  press({Left, Backspace, Home, Left, Backspace, Right, Right, Delete});
  driver.type("ề");
  EXPECT_EQ(box->getText(), "Tiền ln");

  // The e and its two marks are passed and deleted as one character. At the end, Right and Delete
  // have no effect.
  driver.fill(box, "be\u0302\u0301n");
  press({Left, Left, Delete, End, Right, Delete});
  EXPECT_EQ(box->getText(), "bn");
}

TEST_F(EditBoxTest, TakesOnlyWhatFits) {
  const struct {
    InputMode mode;
    std::string typed, kept, shown;
  } cases[] = {
      {InputMode::Text, "Phỏm đẹp", "Phỏm đ", "Phỏm đ"},
      {InputMode::Text, "a\r\n\xff\xc0\x80z\xe1\xbb", "az", "az"},
      {InputMode::Numeric, "12 34-x5678", "123456", "123456"},
      {InputMode::Password, "mật", "mật", "•••"},
  };
  // The limit counts characters, not bytes, and comes after filtering: the number loses its space,
  // dash and x first and then keeps six digits. Line breaks and malformed bytes are dropped.
  box->setMaxLength(6);
  for (const auto& [mode, typed, kept, shown] : cases) {
    box->setInputMode(mode);
    driver.fill(box, typed);
    EXPECT_EQ(box->getText(), kept);
    EXPECT_THAT(driver.texts(), ElementsAre(shown));
  }
}

TEST_F(EditBoxTest, ACompositionShowsAtOnceAndCountsWhenCommitted) {
  box->setPlaceholder("Tên");
  EXPECT_THAT(driver.texts(), ElementsAre("Tên"));
  driver.tap(box);
  box->setComposition("vie");
  EXPECT_THAT(driver.texts(), ElementsAre("vie"));
  EXPECT_EQ(box->getText(), "");

  // Committed text takes the place of the composition, so nothing of "vie" remains.
  driver.type("việt ");
  box->setComposition("nam");
  // A tap outside ends the editing and commits what was still being composed.
  driver.tap({10, 10});
  EXPECT_EQ(box->getText(), "việt nam");
}

TEST_F(EditBoxTest, LongTextScrollsToTheCaretAndATapPlacesIt) {
  const std::string digits = "012345678901234567890123456789";
  driver.fill(box, digits);
  const auto label = driver.findText(digits);
  // The box spans 250 to 550. With the caret at the end the text stops just inside the right edge;
  // Home brings its start to 12 from the left one.
  EXPECT_NEAR(label->getWorldBox().right(), 536, 2);
  press({EditKey::Home});
  EXPECT_NEAR(label->getWorldBox().left(), 262, 1);

  // A tenth of the width is three of the thirty digits, and 3 more lies just past that boundary,
  // so the caret lands before the second 3 would be reached: after 012.
  driver.tap({262 + label->getWidth() / 10 + 3, 400});
  driver.type("-");
  EXPECT_THAT(box->getText(), ::testing::StartsWith("012-3"));
}

TEST_F(EditBoxTest, EveryWayOfLeavingEndsTheEditingOnce) {
  std::string events;
  box->editingBegan.connect([&] { events += "began "; });
  box->textChanged.connect([&](const std::string& text) { events += text + " "; });
  box->editingEnded.connect([&] { events += "ended"; });
  box->returned.connect([&] { events += " returned"; });
  const auto other = addBox({400, 200});

  // Removal comes last because the box is not put back afterwards, while setVisible undoes the
  // hiding. Only Return adds its own signal, after the end of editing.
  const std::pair<Callback, std::string> ways[] = {
      {[&] { press({EditKey::Return}); }, "began a ended returned"},
      {[&] { press({EditKey::Tab}); }, "began a ended"},
      {[&] { driver.tap(other); }, "began a ended"},
      {[&] { driver.pressBack(); }, "began a ended"},
      {[&] { box->setVisible(false); }, "began a ended"},
      {[&] { box->removeFromParent(); }, "began a ended"},
  };
  for (const auto& [leave, expected] : ways) {
    events.clear();
    box->setVisible(true);
    driver.fill(box, "a");
    leave();
    // Comparing after one more frame also catches an ending that comes late or twice.
    driver.runFrame();
    EXPECT_EQ(events, expected);
  }
  EXPECT_EQ(TextInput::getInstance().getFocus(), nullptr);
}

TEST_F(EditBoxTest, TabGoesRoundTheBoxesThatCanBeEdited) {
  // The middle box cannot be touched, so Tab passes over it, and from the last box it returns to
  // the first.
  addBox({400, 300})->setTouchEnabled(false);
  const auto last = addBox({400, 200});
  driver.tap(box);
  press({EditKey::Tab});
  EXPECT_TRUE(last->isEditing());
  press({EditKey::Tab});
  EXPECT_TRUE(box->isEditing());
}

TEST_F(EditBoxTest, ACallbackMayDestroyTheBox) {
  // The box gives up its last known owner while it is still handling the key, so it must survive
  // until its own code has returned.
  box->editingEnded.connect([this] { std::exchange(box, nullptr)->removeFromParent(); });
  driver.tap(box);
  press({EditKey::Return});
  EXPECT_EQ(driver.find<EditBox>(), nullptr);
}

}  // namespace
}  // namespace cardhall
