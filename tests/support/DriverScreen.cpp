// The driver's eyes and fingers.
#include <algorithm>

#include <fmt/format.h>

#include "engine/input/InputDispatcher.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/NinePatch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/Driver.h"
#include "tests/support/Environment.h"

namespace cardhall::test {
namespace {

// Long enough for a scroll view to forget how fast the finger was.
constexpr float kRestBeforeLifting = 0.15F;

// windowWithin() asks this on its way up the tree and collectShown() on its way down, so a new
// kind of clipping node has to be added here to count for finding and for tapping alike.
bool clipsChildren(const Node& node) {
  return dynamic_cast<const ScrollView*>(&node) || dynamic_cast<const ScissorNode*>(&node);
}

// The part of the screen in which a node's children can be seen.
Rect windowWithin(const Node* node) {
  // The recursion ends above the root, where the whole visible screen is the window. The node's
  // own box is part of the answer if it clips, so a caller that asks where the node itself can be
  // seen passes its parent.
  if (!node) return Director::getInstance().getVisibleRect();
  const Rect outer = windowWithin(node->getParent());
  return clipsChildren(*node) ? outer.intersection(node->getWorldBox()) : outer;
}

// Appends the subtree in drawing order: children with a negative z-order, the node itself, then
// the rest, so whatever is drawn last comes last. That relies on getChildren() being sorted by
// z-order, because the first loop stops at the first child that is not negative. An invisible node
// hides its whole subtree. `window` is passed by value, so narrowing it for one branch leaves its
// siblings alone.
void collectShown(const Ref<Node>& node, const Transform& parentToWorld, Rect window, std::vector<Ref<Node>>& shown) {
  if (!node->isVisible()) return;
  const Transform toWorld = parentToWorld * node->getTransformToParent();
  const Rect box = toWorld.apply(Rect{{}, node->getContentSize()});
  // The centre is tested too, so that a node without a size of its own still counts when it lies
  // within the window.
  const bool isInWindow = window.intersects(box) || window.contains(box.center());
  // Narrowed only after the node's own test, since a node clips its children and not itself. A
  // node outside the window is still descended into, as its children may lie beyond its box.
  if (clipsChildren(*node)) window = window.intersection(box);

  const auto& children = node->getChildren();
  auto child = children.begin();
  for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collectShown(*child, toWorld, window, shown);
  if (isInWindow) shown.push_back(node);
  for (; child != children.end(); ++child) collectShown(*child, toWorld, window, shown);
}

std::string_view pictureNameOf(const Node& node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->getPictureName();
  if (const auto* patch = dynamic_cast<const NinePatch*>(&node)) return patch->getPictureName();
  return {};
}

}  // namespace

std::vector<Ref<Node>> Driver::shownNodes() const {
  std::vector<Ref<Node>> shown;
  if (Scene* running = Director::getInstance().getRunningScene()) {
    collectShown(std::static_pointer_cast<Node>(running->shared_from_this()), {}, windowWithin(nullptr), shown);
  }
  return shown;
}

std::vector<Ref<Node>> Driver::findPictures(std::string_view name) const {
  // The slash keeps the match to whole path parts: "btn_pass.png" finds "table/btn_pass.png" but
  // not "big_btn_pass.png".
  const std::string tail = fmt::format("/{}", name);
  auto nodes = shownNodes();
  std::erase_if(nodes, [&](const Ref<Node>& node) {
    const std::string_view picture = pictureNameOf(*node);
    return picture != name && !picture.ends_with(tail);
  });
  return nodes;
}

Ref<Node> Driver::findPicture(std::string_view name) const {
  const auto found = findPictures(name);
  // The nodes come in drawing order, so the last match is the one on top.
  return found.empty() ? nullptr : found.back();
}

Ref<Label> Driver::findText(std::string_view text) const {
  Ref<Label> topmost;
  for (const auto& label : findAll<Label>()) {
    // The whole string has to match, unlike in showsText(), which is content with a part of it. A
    // later match replaces an earlier one.
    if (label->getString() == text) topmost = label;
  }
  return topmost;
}

std::vector<std::string> Driver::texts() const {
  std::vector<std::string> texts;
  for (const auto& label : findAll<Label>()) {
    if (!label->getString().empty()) texts.push_back(label->getString());
  }
  return texts;
}

bool Driver::showsText(std::string_view part) const {
  const auto all = texts();
  return std::any_of(all.begin(), all.end(), [part](const auto& text) { return text.find(part) != text.npos; });
}

// Like the other input methods here, this runs a frame after the event, so the scene has reacted
// before the next one. A tap therefore spans two frames.
void Driver::press(Vec2 point, int finger) {
  InputDispatcher::getInstance().touchBegan(finger, point);
  runFrame();
}

void Driver::moveTo(Vec2 point, int finger) {
  InputDispatcher::getInstance().touchMoved(finger, point);
  runFrame();
}

void Driver::release(Vec2 point, int finger) {
  InputDispatcher::getInstance().touchEnded(finger, point);
  runFrame();
}

void Driver::tap(Vec2 point) {
  press(point);
  release(point);
}

// Aims at the middle of the part that can be seen, which may differ from the middle of the node.
// If the window ends at x = 100 and the box runs from 80 to 140, the tap lands at x = 90, while
// the box's own centre, 110, would be clipped away.
void Driver::tap(const Node& node) {
  const Rect window = windowWithin(node.getParent());
  const Rect box = node.getWorldBox();
  if (!window.intersects(box) && !window.contains(box.center())) return fail("The node to tap is off the screen.");
  tap(window.intersects(box) ? window.intersection(box).center() : box.center());
}

void Driver::tap(const Ref<const Node>& node) { tapFound(node, "such node"); }

void Driver::tapPicture(std::string_view name) { tapFound(findPicture(name), fmt::format("picture \"{}\"", name)); }

void Driver::tapPictureIfShown(std::string_view name) {
  // When the picture is absent nothing is pressed and no frame runs.
  if (const auto node = findPicture(name)) tap(*node);
}

void Driver::tapText(std::string_view text) { tapFound(findText(text), fmt::format("text \"{}\"", text)); }

void Driver::tapFound(const Ref<const Node>& node, std::string_view description) {
  if (node) return tap(*node);
  // Listing every text on the screen shows which screen the test was really on.
  fail(fmt::format("There is no {} to tap. The screen says: {}", description, fmt::join(texts(), " | ")));
}

// Leaves the finger down at the end, so the caller has to release it. At least one move is made,
// however short the time. With `seconds` at two frames, the moves go to the halfway point and then
// the full distance.
void Driver::slide(Vec2 from, Vec2 to, float seconds) {
  press(from);
  const long frames = std::max(std::lround(seconds / kFrame), 1L);
  for (long frame = 1; frame <= frames; ++frame) {
    moveTo(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
  }
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
  slide(from, to, seconds);
  // This rest is all that sets a drag apart from a swipe, which lifts the finger straight after
  // the last move.
  run(kRestBeforeLifting);
  release(to);
}

void Driver::swipe(Vec2 from, Vec2 to, float seconds) {
  slide(from, to, seconds);
  release(to);
}

void Driver::wheel(Vec2 point, float notches) {
  InputDispatcher::getInstance().wheelScrolled(point, notches);
  runFrame();
}

void Driver::pressBack() {
  InputDispatcher::getInstance().backKeyPressed();
  runFrame();
}

// Within a GoogleTest case fail() returns, so callers still have to check for null.
TextField* Driver::focusedField() const {
  TextField* field = TextInput::getInstance().getFocus();
  if (!field) fail("No edit box is being edited.");
  return field;
}

void Driver::type(std::string_view text) {
  if (TextField* field = focusedField()) field->insertText(text);
  runFrame();
}

void Driver::pressKey(EditKey key) {
  if (TextField* field = focusedField()) field->pressKey(key);
  runFrame();
}

// Replaces the content of the box. Typing goes to whichever field has the focus, so the focus is
// compared with `editBox` first; otherwise a tap that missed could overwrite another field.
void Driver::fill(const Ref<const Node>& editBox, std::string_view text) {
  tap(editBox);
  auto* box = dynamic_cast<EditBox*>(TextInput::getInstance().getFocus());
  if (!box || box != editBox.get()) return fail("The tap did not reach the edit box.");
  box->setText({});
  type(text);
}

}  // namespace cardhall::test
