#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Whether a search looks at entities that are inactive.
enum class Search { ActiveOnly, IncludeInactive };

/// An object of a scene: a name, a pose, components and children. Its parent owns it, and a scene owns
/// those at the top. A reference to an entity or a component is good until the end of the frame in
/// which it is destroyed; whatever may outlive it keeps a Weak handle instead.
///
///     Entity& lamp = street.AddChild("Lamp", {2, 0, 10});
///     lamp.Add<Flicker>();
class Entity final : public Tracked {
public:
    /// A new entity at the top of the main scene: the last one that was loaded alone.
    static Entity& Create(std::string name);
    Entity& AddChild(std::string name, Vec3 localPosition = {});

    /// Destroys the entity and all below it, at the end of the frame or at once.
    void Destroy();
    void DestroyNow();

    /// Moves the entity out of its scene, to where no scene load destroys it.
    void MakePersistent();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// 0 to 31. Cameras and ray casts choose by masks of layers. A new child takes its parent's layer.
    int Layer() const { return _layer; }
    /// For this entity and all below it.
    void SetLayer(int layer);

    void SetActive(bool isActive);
    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    // Hierarchy

    /// Null at the top of a scene.
    Entity* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes the entity the parent's last child, keeping its local pose. Null is the top of its scene.
    void SetParent(Entity* parent);
    const std::vector<std::unique_ptr<Entity>>& Children() const { return _children; }
    /// An index beyond the last sibling means last.
    void SetSiblingIndex(size_t index);
    /// The entity at a path of child names such as "Body/Head", or null.
    Entity* Find(std::string_view path) const;
    /// The first entity of that name at any depth below this one, or null.
    Entity* FindDescendant(std::string_view name) const;

    // Components

    template <class T, class... Arguments>
        requires(!requires { typename T::Parts; })
    T& Add(Arguments&&... arguments)
    {
        return Attach(std::make_unique<T>(*this, std::forward<Arguments>(arguments)...));
    }

    template <class T, class... Arguments>
    T& Add(typename T::Parts parts, Arguments&&... arguments)
    {
        return Attach(std::make_unique<T>(*this, std::move(parts), std::forward<Arguments>(arguments)...));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a T, or null. T may be an interface.
    template <class T>
    T* Get() const
    {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// These three look at the entity itself first.
    template <class T>
    T* FindInParents() const
    {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    template <class T>
    T* FindInChildren(Search search = Search::IncludeInactive) const
    {
        if (search == Search::ActiveOnly && !_isActiveInHierarchy)
            return nullptr;
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i)
            found = _children[i]->FindInChildren<T>(search);
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::IncludeInactive) const
    {
        std::vector<T*> all;
        VisitComponents(search, [&all](Component& component) {
            if (T* found = dynamic_cast<T*>(&component))
                all.push_back(found);
        });
        return all;
    }

    // Pose, relative to the parent

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    /// Turns about the entity's own axes, by Euler degrees.
    void Rotate(Vec3 degrees);

    // Pose, in the world

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales from here up; exact unless a turned child has a stretched parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Turns +z toward the point.
    void LookAt(Vec3 point);

    const Mat4& WorldMatrix() const
    {
        if (_hasMoved)
            UpdateWorldMatrix();
        return _worldMatrix;
    }

    Vec3 LocalToWorld(Vec3 point) const { return TransformPoint(WorldMatrix(), point); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 WorldToLocal(Vec3 point) const;

    ~Entity();

private:
    friend class Component;
    friend class Scene;
    friend class ObjectTemplateBase;

    explicit Entity(std::string name) : _name(std::move(name)) {}

    template <class T>
    T& Attach(std::unique_ptr<T> component)
    {
        T& attached = *component;
        AttachComponent(std::move(component));
        return attached;
    }

    void AttachComponent(std::unique_ptr<Component> component);
    void Release(Component& component);
    std::unique_ptr<Entity> LeaveParent();
    void VisitComponents(Search search, const std::function<void(Component&)>& visit) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& changed);
    void ExpireTree();
    void MarkMoved();
    void UpdateWorldMatrix() const;

    std::string _name;
    std::string _tag;
    /// Null only for the unseen root of a scene, and after destruction.
    Entity* _parent = nullptr;
    std::vector<std::unique_ptr<Entity>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Component*> _moveWatchers;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable bool _hasMoved = true;

    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    /// While a scene or template is being put together, none of its callbacks run.
    bool _isUnderConstruction = false;
    bool _isDestroyed = false;
};

} // namespace Engine
