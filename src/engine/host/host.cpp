/*
 * Connects the game with the installed host in both directions: Get gives the game the host to
 * call, while SendMessage queues what the host has to say. Nothing reaches an entity until
 * DeliverMessages looks it up by name, so the entity needs to exist at delivery, not at sending.
 */
#include "engine/host/host.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/scenes.h"

namespace Engine::Host {
namespace {

struct Message {
    std::string entityName;
    std::string method;
    std::string text;
};

struct Link {
    std::shared_ptr<IHost> host;
    std::vector<Message> messages;
};

} // namespace

void Install(std::shared_ptr<IHost> host)
{
    PerRun<Link>().host = std::move(host);
}

IHost& Get()
{
    const auto& host = PerRun<Link>().host;
    if (!host)
        throw HostError("No host is installed.");
    return *host;
}

void SendMessage(std::string entityName, std::string method, std::string text)
{
    PerRun<Link>().messages.push_back({std::move(entityName), std::move(method), std::move(text)});
}

void DeliverMessages()
{
    // The queue is emptied before the walk, so a message sent by a receiver waits for the next
    // delivery and cannot disturb this loop.
    for (const Message& message : std::exchange(PerRun<Link>().messages, {})) {
        if (Entity* entity = Scenes::FindEntity(message.entityName))
            ComponentLoop::SendMessage(*entity, message.method, message.text);
        else
            Log::Warning("There is no \"{}\" for the host's message {}.", message.entityName, message.method);
    }
}

} // namespace Engine::Host
