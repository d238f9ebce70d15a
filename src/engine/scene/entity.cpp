/*
 * Keeps the tree in which a parent owns its children and an entity its components. Activation, a
 * new parent and destruction all end in RefreshActivity, which first corrects the flags of the
 * whole subtree and then lets the affected components settle. What is taken out of the tree by
 * destruction is kept until the frame ends, so callbacks still on the stack don't lose their
 * objects.
 */
#include "engine/scene/entity.h"

#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

/// The components whose activity has changed and who have yet to hear of it. Nested changes stack up
/// in the one list, which spares an allocation for each.
struct Unsettled {
    std::vector<Component*> components;
};

// The item must be in the list. The base of a reverse iterator lies one past the element it refers
// to, hence the step back.
template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& list, const T* item)
{
    // From the back, where pools take their objects.
    return std::prev(std::find_if(list.rbegin(), list.rend(), [item](const auto& owned) {
                         return owned.get() == item;
                     }).base());
}

} // namespace

Entity::~Entity() = default;

Entity& Entity::Create(std::string name)
{
    return Scenes::Main().Root().AddChild(std::move(name));
}

Entity& Entity::AddChild(std::string name, Vec3 localPosition)
{
    Entity& child = *_children.emplace_back(new Entity(std::move(name)));
    child._parent = this;
    child._layer = _layer;
    child._localPosition = localPosition;
    // Copied without RefreshActivity, since a new child has no components to tell.
    child._isActiveInHierarchy = _isActiveInHierarchy;
    return child;
}

void Entity::Destroy()
{
    Scenes::DestroyAtEndOfFrame(*this);
}

void Entity::DestroyNow()
{
    if (std::exchange(_isDestroyed, true))
        return;
    // The destroyed flag now makes the whole subtree inactive, so all its running components are
    // deactivated before the first Destroyed.
    RefreshActivity();
    for (Component* component : FindAllInChildren<Component>())
        component->End();
    ExpireTree();
    // A scene's root has no parent to leave.
    if (_parent)
        KeepUntilFrameEnds(LeaveParent());
}

void Entity::MakePersistent()
{
    SetParent(&Scenes::Persistent().Root());
}

void Entity::SetLayer(int layer)
{
    _layer = Clamp(layer, 0, 31);
    for (const auto& child : _children)
        child->SetLayer(layer);
}

void Entity::SetActive(bool isActive)
{
    if (std::exchange(_isActiveSelf, isActive) != isActive)
        RefreshActivity();
}

void Entity::SetParent(Entity* parent)
{
    if (_isDestroyed)
        return;
    // Climbs to the entity that has no parent, the scene's unseen root; this entity must not be
    // that root itself.
    if (!parent)
        for (parent = _parent; parent->_parent;)
            parent = parent->_parent;
    // Starts at the new parent itself, so an entity can't become its own child either. Nothing has
    // moved yet, so a throw leaves the tree as it was.
    for (const Entity* above = parent; above; above = above->_parent)
        if (above == this)
            throw std::logic_error("\"" + _name + "\" can't become its own descendant.");

    std::unique_ptr<Entity> self = LeaveParent();
    _parent = parent;
    parent->_children.push_back(std::move(self));
    MarkMoved();
    RefreshActivity();
}

void Entity::SetSiblingIndex(size_t index)
{
    // Remembered here because LeaveParent clears it.
    Entity* parent = _parent;
    std::unique_ptr<Entity> self = LeaveParent();
    _parent = parent;
    auto& siblings = parent->_children;
    // The index counts the siblings without this entity: moving A of A, B, C to 1 gives B, A, C.
    siblings.insert(siblings.begin() + static_cast<long>(std::min(index, siblings.size())), std::move(self));
}

Entity* Entity::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    // For "Body/Head" the first child called Body is searched for Head; a later sibling also
    // called Body is not tried.
    for (const auto& child : _children)
        if (child->_name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

Entity* Entity::FindDescendant(std::string_view name) const
{
    // Goes depth first: everything below one child is searched before the next child.
    for (const auto& child : _children)
        if (Entity* found = child->_name == name ? child.get() : child->FindDescendant(name))
            return found;
    return nullptr;
}

void Entity::AttachComponent(std::unique_ptr<Component> component)
{
    // Settles once it is in the list, so Created can already find it with Get. On an inactive
    // entity no callback comes yet.
    _components.emplace_back(std::move(component))->Settle();
}

void Entity::Release(Component& component)
{
    // The watchers are bare pointers and would outlive the component.
    std::erase(_moveWatchers, &component);
    const auto owned = FindOwned(_components, &component);
    KeepUntilFrameEnds(std::move(*owned));
    _components.erase(owned);
}

std::unique_ptr<Entity> Entity::LeaveParent()
{
    // The entity must have a parent. The caller receives ownership and has to keep or place it, or
    // the entity is deleted.
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto owned = FindOwned(siblings, this);
    std::unique_ptr<Entity> self = std::move(*owned);
    siblings.erase(owned);
    return self;
}

void Entity::VisitComponents(Search search, const std::function<void(Component&)>& visit) const
{
    if (search == Search::ActiveOnly && !_isActiveInHierarchy)
        return;
    // The visitor must not add or remove components or children, which would upset these loops.
    for (const auto& component : _components)
        visit(*component);
    for (const auto& child : _children)
        child->VisitComponents(search, visit);
}

void Entity::RefreshActivity()
{
    // Every flag is right before the first callback runs, and a callback may change the tree at will.
    auto& unsettled = PerRun<Unsettled>().components;
    // A nested change appends from here on and cuts the list back when done: if the outer one
    // holds entries 0 to 3, the nested one uses 4 onward. Indexes survive the list's growth.
    const size_t first = unsettled.size();
    SpreadActivity(unsettled);
    for (size_t i = first, end = unsettled.size(); i < end; ++i)
        unsettled[i]->Settle();
    unsettled.resize(first);
}

void Entity::SpreadActivity(std::vector<Component*>& changed)
{
    const bool isActive = _isActiveSelf && !_isUnderConstruction && !_isDestroyed &&
                          (!_parent || _parent->_isActiveInHierarchy);
    // When this flag stays the same, nothing below can change through it, so the walk stops here.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive)
        return;
    for (const auto& component : _components)
        changed.push_back(component.get());
    for (const auto& child : _children)
        child->SpreadActivity(changed);
}

void Entity::ExpireTree()
{
    // Descendants stay with their parents but count as destroyed, so a later DestroyNow or
    // SetParent on one returns at once.
    _isDestroyed = true;
    Expire();
    for (const auto& child : _children)
        child->ExpireTree();
}

} // namespace Engine
