#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/entity.h"
#include "framework/essence/factory.h"
#include "game/data/templates_settings.h"
#include "game/world/eggs/egg_view.h"
#include "game/world/gems/gem_view.h"
#include "game/world/keys/key_view.h"
#include "game/world/lava/lava_view.h"
#include "game/world/level/level_view.h"
#include "game/world/level/path_segment_view.h"
#include "game/world/mobs/mob_view.h"
#include "game/world/obstacles/obstacle_view.h"
#include "game/world/obstacles/rotating_circle_view.h"
#include "game/world/painters/painter_view.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

/// Hands out a level's objects from pools, one a view type, and takes all of them back at the next
/// clear. Each pool puts its objects in one of the level view's containers unless told otherwise. The
/// eggs, mobs, gems, keys, painters, rotating circles, lava pits and lava boxes made are also listed in the
/// shared lists that their controllers walk; every other kind keeps a list of its own. A reused object
/// arrives at its container's origin.
///
///     RoadView& road = factory.Instantiate<RoadView>(z);
///     factory.Clear();
namespace Game::Services {

class ObjectsFactory {
public:
    ObjectsFactory(Views::Gameplay::LevelView& levelView, Configs::TemplatesSettings& settings,
                   std::vector<EggView*>& eggs, std::vector<Views::Gameplay::MobView*>& mobs,
                   std::vector<Views::Gameplay::GemView*>& gems, std::vector<Views::Gameplay::KeyView*>& keys,
                   std::vector<Views::Gameplay::PainterView*>& painters,
                   std::vector<Views::Gameplay::RotatingCircleView*>& rotatingCircles,
                   std::vector<Views::Gameplay::LavaView*>& lavas,
                   std::vector<Views::Gameplay::LavaColliderView*>& lavaColliders);

    template <class T>
    T& Instantiate()
    {
        return Instantiate<T>(static_cast<Engine::Entity*>(nullptr));
    }

    template <class T>
    T& Instantiate(float z)
    {
        return Instantiate<T>(Engine::Vec3(0, 0, z));
    }

    /// Under the parent, or under the kind's container when there is none.
    template <class T>
    T& Instantiate(Engine::Entity* parent)
    {
        return Pool<T>().Create(parent);
    }

    /// At that place in the container.
    template <class T>
    T& Instantiate(Engine::Vec3 position)
    {
        T& instance = Instantiate<T>();
        instance.GetEntity().SetLocalPosition(position);
        return instance;
    }

    /// An obstacle of the kind, 0 to 7; any other kind gives kind 0.
    Views::Gameplay::Obstacles::ObstacleView& InstantiateObstacle(int kind);

    /// Every pool takes back all that it handed out.
    void Clear();
    bool IsLoaded() const { return static_cast<bool>(_settings.RoadTemplate); }

private:
    class CorvixFactoryBase {
    public:
        virtual ~CorvixFactoryBase() = default;
        virtual void Clear() = 0;
    };

    template <class T>
    class CorvixFactory : public CorvixFactoryBase {
    public:
        CorvixFactory(Engine::ObjectTemplate<T> objectTemplate, Engine::Entity& container, std::string name,
                      std::vector<T*>& instances)
            : _factory(std::move(objectTemplate), &container, std::move(name)), _instances(instances)
        {}

        T& Create(Engine::Entity* parent)
        {
            T& instance = _factory.Create(parent ? parent : _factory.Placeholder());
            _instances.push_back(&instance);
            return instance;
        }

        void Clear() override { _factory.Dispose(_instances); }

    private:
        Corvix::Essence::Factory<T> _factory;
        std::vector<T*>& _instances;
    };

    template <class T>
    void Register(Engine::ObjectTemplate<T> objectTemplate, Engine::Entity& container, std::string name,
                  std::vector<T*>* sharedInstances = nullptr)
    {
        std::vector<T*>* instances = sharedInstances;
        if (!instances) {
            auto own = std::make_shared<std::vector<T*>>();
            instances = own.get();
            _ownLists.push_back(std::move(own));
        }
        _order.push_back(std::make_unique<CorvixFactory<T>>(std::move(objectTemplate), container,
                                                            std::move(name), *instances));
        _factories[typeid(T)] = _order.back().get();
    }

    template <class T>
    CorvixFactory<T>& Pool()
    {
        return *static_cast<CorvixFactory<T>*>(_factories.at(typeid(T)));
    }

    Configs::TemplatesSettings& _settings;
    std::map<std::type_index, CorvixFactoryBase*> _factories;
    /// In registration order, which is the order in which they clear.
    std::vector<std::unique_ptr<CorvixFactoryBase>> _order;
    std::vector<std::shared_ptr<void>> _ownLists;
};

} // namespace Game::Services
