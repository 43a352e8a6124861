#include "desktop/WindowInput.h"

#include <limits>
#include <optional>
#include <string>

#include <SDL.h>

#include "desktop/Window.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"

namespace cardhall {
namespace {

// Fingers have ids from 0 up.
constexpr int kMouseId = -1;

std::string takeSdlString(char* text) {
  const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
  return text ? text : "";
}

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Return;
    case SDLK_TAB: return EditKey::Tab;
    default: return std::nullopt;
  }
}

bool isPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void handleKey(const SDL_KeyboardEvent& event) {
  TextField* field = TextInput::getInstance().getFocus();
  if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) {
    if (!event.repeat) InputDispatcher::getInstance().backKeyPressed();
  } else if (field && isPaste(event.keysym)) {
    field->insertText(takeSdlString(SDL_GetClipboardText()));
  } else if (const auto key = editKeyOf(event.keysym.sym); field && key) {
    field->pressKey(*key);
  }
}

void compose(std::string_view text) {
  if (TextField* field = TextInput::getInstance().getFocus()) field->setComposition(text);
}

}  // namespace

void WindowInput::handle(const SDL_Event& event) {
  auto& input = InputDispatcher::getInstance();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) beginTouch(kMouseId, {event.button.x, event.button.y});
      break;
    case SDL_MOUSEMOTION: input.touchMoved(kMouseId, window_.toDesign({event.motion.x, event.motion.y})); break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input.touchEnded(kMouseId, window_.toDesign({event.button.x, event.button.y}));
      break;
    case SDL_MOUSEWHEEL:
      input.wheelScrolled(window_.toDesign({event.wheel.mouseX, event.wheel.mouseY}),
                          event.wheel.preciseY != 0 ? event.wheel.preciseY : -event.wheel.preciseX);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT:
      if (TextField* field = TextInput::getInstance().getFocus()) field->insertText(event.text.text);
      break;
    case SDL_TEXTEDITING: compose(event.edit.text); break;
    case SDL_TEXTEDITING_EXT: compose(takeSdlString(event.editExt.text)); break;
    default: break;
  }
}

void WindowInput::beginTouch(int id, Vec2 point) const {
  // Screens park their panels beyond the edges, where a click on a black bar would find them.
  const Vec2 location = window_.toDesign(point);
  if (Director::getInstance().getVisibleRect().contains(location)) {
    InputDispatcher::getInstance().touchBegan(id, location);
  }
}

void WindowInput::handleFinger(const SDL_TouchFingerEvent& finger) const {
  // A touch pad reports fingers too, but acts through the mouse pointer.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const int id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
  const Vec2 point = window_.getSize().at({finger.x, finger.y});
  if (finger.type == SDL_FINGERDOWN) {
    beginTouch(id, point);
  } else if (finger.type == SDL_FINGERMOTION) {
    InputDispatcher::getInstance().touchMoved(id, window_.toDesign(point));
  } else {
    InputDispatcher::getInstance().touchEnded(id, window_.toDesign(point));
  }
}

// Text input stays on between fields: switched on by a click, it would lose what is typed before the next frame.
void WindowInput::followFocus() {
  const TextField* field = TextInput::getInstance().getFocus();
  if (std::exchange(followed_, field) != field) SDL_ClearComposition();
  if (!field) return;

  const Rect area = field->getInputArea();
  const Vec2 topLeft = window_.fromDesign({area.left(), area.top()});
  const Vec2 extent = window_.fromDesign({area.right(), area.bottom()}) - topLeft;
  const Rect inWindow{topLeft, {extent.x, extent.y}};
  if (std::exchange(followedArea_, inWindow) == inWindow) return;
  const SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(extent.x),
                      static_cast<int>(extent.y)};
  SDL_SetTextInputRect(&rect);
}

}  // namespace cardhall
