#pragma once

#include "engine/input/input.h"
#include "engine/math/vectors.h"
#include "framework/essence/corvix_event.h"
#include "game/data/game_enums.h"
#include "game/data/payload_records.h"

#include <functional>
#include <string>

namespace Engine {
class Entity;
}

/// The event key classes by payload, so that a table names a key's payload in one word. Each adds
/// nothing to CorvixEvent<T>.
namespace Game::Constants {

using Corvix::Essence::CorvixEvent;

class ActionEvent : public CorvixEvent<std::function<void()>> {};
class BoolEevent : public CorvixEvent<bool> {};
class ClaimRewardsEvent : public CorvixEvent<DataTypes::ClaimRewardsData> {};
class ColorEvent : public CorvixEvent<ColorType> {};
class FloatEvent : public CorvixEvent<float> {};
/// The key that was pressed.
class InputEvent : public CorvixEvent<Engine::Key> {};
class IntEvent : public CorvixEvent<int> {};
class RedeemCodeSuccEvent : public CorvixEvent<DataTypes::RedeemCodeSuccData> {};
class StringEvent : public CorvixEvent<std::string> {};
/// A scene object, for its transform.
class TransformEvent : public CorvixEvent<Engine::Entity*> {};
class VectorEvent : public CorvixEvent<Engine::Vec3> {};

} // namespace Game::Constants
