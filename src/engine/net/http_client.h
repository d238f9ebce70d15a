#pragma once

#include <functional>
#include <string>

/// The game's HTTP client. Requests run one after another on a worker thread of their own; each
/// request's reply or error reaches its callback on the main thread, at the start of a frame, and never
/// inside the call that sent it. HTTPS checks the server's certificate and name; plain http goes to
/// the loopback address only. A server that is dead, slow or never finishes its answer costs a frame
/// nothing, and the end of the run waits at most about a second for a request in flight, whose
/// callbacks are then never called.
namespace Engine::Http {

using ReplyCallback = std::function<void(const std::string& text)>;
using ErrorCallback = std::function<void(const std::string& error)>;

/// Sent with every request that starts after this call; an empty value removes the header. Values are
/// never logged.
void SetDefaultHeader(const std::string& name, const std::string& value);

/// POSTs the JSON text to the address. A reply of status 2xx goes to onReply with its body; anything
/// else (a refused address, no connection, a timeout, another status, an answer that does not read as
/// HTTP or runs past the size limit) goes to onError with a description.
void PostJson(const std::string& url, std::string json, ReplyCallback onReply, ErrorCallback onError);

/// Empty when the address may be asked, else why not: only http and https, plain http only to
/// 127.0.0.1, ::1 or localhost.
std::string RefusalOf(const std::string& url);

/// Requests sent and not yet handed to their callbacks.
int Outstanding();

/// For the Application: calls the callbacks of the requests that have ended.
void DeliverReplies();

} // namespace Engine::Http
