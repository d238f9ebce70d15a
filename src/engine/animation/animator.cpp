/*
 * Runs a graph of named states on top of the mixer, with one mixer state behind each node. The
 * current node changes through Enter, which has three callers: Rebind for the first state,
 * BeforeStep when a trigger matches a transition, and the `ended` callback when a clip leads on to
 * its `next`. Nodes point into the shared graph and into the mixer's states, and both stay put
 * while the animator lives, so node indices can be kept in callbacks.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/scene/entity.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Animator::Animator(Entity& entity, std::shared_ptr<const AnimatorGraph> graph)
    : ClipMixer(entity), _graph(std::move(graph))
{
    for (const AnimatorGraph::State& state : _graph->states) {
        if (!state.clip)
            throw std::invalid_argument("The animator of \"" + entity.Name() + "\" has no clip for \"" +
                                        state.name + "\"");
        // States that use the same clip get the same AnimationState, because StateOf looks it up
        // by clip.
        AnimationState& playing = StateOf(state.clip);
        _nodes.push_back({&state, Hash(state.name), &playing, {}});
    }
    Rebind();
}

int32_t Animator::Hash(std::string_view name)
{
    // FNV-1a: stable across runs and machines.
    uint32_t hash = 2166136261u;
    // Plain char may be signed: the byte 0xE9 would then widen to 0xFFFFFFE9 and hash differently
    // from one platform to another.
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int32_t>(hash);
}

void Animator::SetTrigger(int32_t hash)
{
    // A trigger is held once, so setting it twice before a step still gives one transition.
    if (std::find(_triggers.begin(), _triggers.end(), hash) == _triggers.end())
        _triggers.push_back(hash);
}

void Animator::ResetTrigger(int32_t hash)
{
    std::erase(_triggers, hash);
}

void Animator::Rebind()
{
    _triggers.clear();
    for (const Node& node : _nodes) {
        // With the weight at 0, Enter finds nothing to leave an echo of.
        FadeWeight(*node.playing, 0, 0);
        node.playing->SetTime(0);
    }
    // With no current node, Enter calls no StateExited.
    _current = -1;
    if (!_nodes.empty())
        Enter(0, 0);
}

int Animator::Find(const std::string& name) const
{
    for (size_t i = 0; i < _nodes.size(); ++i)
        if (_nodes[i].state->name == name)
            return static_cast<int>(i);
    return -1;
}

void Animator::AddBehaviour(const std::string& state, std::shared_ptr<AnimatorStateBehaviour> behaviour)
{
    const int node = Find(state);
    if (node < 0) {
        Log::Error("The animator of \"{}\" has no state \"{}\".", GetEntity().Name(), state);
        return;
    }
    // The constructor has already entered the first state, so a behaviour added to that one does
    // not hear of that entry.
    _nodes[node].behaviours.push_back(std::move(behaviour));
}

AnimatorStateInfo Animator::InfoOf(const Node& node) const
{
    return {node.hash, node.playing->NormalizedTime(), node.playing->Length(),
            node.playing->Clip().isLooping};
}

AnimatorStateInfo Animator::CurrentStateInfo(int /*layer*/) const
{
    return _current < 0 ? AnimatorStateInfo{} : InfoOf(_nodes[_current]);
}

void Animator::Enter(size_t index, float fadeDuration)
{
    if (_current >= 0) {
        Node& left = _nodes[_current];
        for (const auto& behaviour : left.behaviours)
            Log::CatchErrors([&] { behaviour->StateExited(InfoOf(left)); });
        left.playing->ended = nullptr;
    }
    Node& node = _nodes[index];
    for (const Node& other : _nodes)
        if (&other != &node)
            FadeWeight(*other.playing, 0, fadeDuration);
    // The echo must be taken before the weight and time are reset. Re-entering a state at weight 1
    // over 0.1 s, the echo falls from 1 to 0 while the state rises from 0 to 1, so the sum stays
    // 1.
    LeaveEcho(*node.playing, fadeDuration);
    if (fadeDuration > 0 && node.playing->Weight() > 0)
        FadeWeight(*node.playing, 0, 0);
    node.playing->SetTime(0);
    node.playing->SetSpeed(node.state->speed);
    FadeWeight(*node.playing, 1, fadeDuration);
    _current = static_cast<int>(index);
    // An empty or unknown `next` normally finds no node, and then no callback is set.
    if (const int next = Find(node.state->next); next >= 0) {
        const float fade = node.state->nextFadeDuration;
        node.playing->ended = [this, next, fade] { Enter(next, fade); };
    }
    for (const auto& behaviour : node.behaviours)
        Log::CatchErrors([&] { behaviour->StateEntered(InfoOf(node)); });
}

void Animator::BeforeStep()
{
    if (_current >= 0)
        for (const auto& behaviour : _nodes[_current].behaviours)
            behaviour->StateUpdated(InfoOf(_nodes[_current]));
    if (_triggers.empty() || _current < 0)
        return;
    const std::string& current = _nodes[_current].state->name;
    // The first match in graph order wins, and one transition at most is taken in a step; other
    // triggers wait.
    for (const AnimatorGraph::Transition& transition : _graph->transitions) {
        if (!transition.from.empty() && transition.from != current)
            continue;
        const auto trigger = std::find(_triggers.begin(), _triggers.end(), Hash(transition.trigger));
        const int to = Find(transition.to);
        if (trigger == _triggers.end() || to < 0)
            continue;
        // Erased before Enter, so that a behaviour can set the same trigger again while the state
        // is entered.
        _triggers.erase(trigger);
        Enter(to, transition.fadeDuration);
        return;
    }
}

} // namespace Engine
