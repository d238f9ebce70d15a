/*
 * A small HTTP server for tests, built on POSIX sockets. The constructor binds and listens before
 * it starts the thread, so a client may connect as soon as it returns. The thread then reads a
 * request, records it under the mutex, lets the test's answer write the reply and closes the
 * connection. The destructor stops that loop and waits for it. The free functions at the end pick
 * a request apart, and the server's own reading relies on one of them.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Testing {
namespace {

sockaddr_in LoopbackAddress()
{
    // The zeroed address leaves port 0, which makes bind pick a free port; PortOf then asks which
    // one it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int PortOf(int socket)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

std::string ReadRequest(int connection)
{
    std::string request;
    char buffer[4096];
    // Until the head is complete the expected size is npos, so reading goes on. If the blank line
    // starts at 100 and Content-Length is 30, it becomes 100 + 4 + 30 = 134. A closed or failed
    // connection returns what has come so far.
    size_t expected = std::string::npos;
    while (request.size() < expected) {
        const ssize_t got = read(connection, buffer, sizeof buffer);
        if (got <= 0)
            break;
        request.append(buffer, static_cast<size_t>(got));
        const size_t end = request.find("\r\n\r\n");
        if (end != std::string::npos && expected == std::string::npos) {
            const std::string length = HeaderOf(request, "Content-Length");
            expected = end + 4 + (length.empty() ? 0 : std::stoul(length));
        }
    }
    return request;
}

} // namespace

LoopbackServer::LoopbackServer(Answer answer) : _answer(std::move(answer))
{
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = LoopbackAddress();
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listener, 8) != 0)
        throw std::runtime_error("the loopback server could not listen");
    _port = PortOf(_listener);
    _thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer()
{
    // The flag goes up before the shutdown, so a loop woken from accept, or an answer that watches
    // the flag, sees that it must end. The join waits for an answer still running.
    _isStopping = true;
    shutdown(_listener, SHUT_RDWR);
    close(_listener);
    _thread.join();
}

std::string LoopbackServer::Root() const
{
    return "http://127.0.0.1:" + std::to_string(_port);
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return Root() + path;
}

std::string LoopbackServer::LastRequest()
{
    std::lock_guard lock(_mutex);
    return _lastRequest;
}

int LoopbackServer::Requests()
{
    std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackServer::Send(int socket, const std::string& text)
{
    (void)!write(socket, text.data(), text.size());
}

LoopbackServer::Answer LoopbackServer::Replying(std::string status, std::string body)
{
    // The status and body are captured by copy, since the answer outlives this call.
    return [=](const std::string&, int socket, const std::atomic<bool>&) {
        Send(socket, "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                         "\r\nConnection: close\r\n\r\n" + body);
    };
}

void LoopbackServer::Serve()
{
    while (!_isStopping) {
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection < 0)
            return;
        const std::string request = ReadRequest(connection);
        {
            // The request is recorded before it is answered, so a client that has its reply finds
            // it counted. The lock ends here so that a slow answer doesn't block the test's
            // queries.
            std::lock_guard lock(_mutex);
            _lastRequest = request;
            ++_requests;
        }
        _answer(request, connection, _isStopping);
        close(connection);
    }
}

int DeadPort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = LoopbackAddress();
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    const int port = PortOf(probe);
    close(probe);
    return port;
}

std::string BodyOf(const std::string& request)
{
    const size_t end = request.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : request.substr(end + 4);
}

std::string HeaderOf(const std::string& request, const std::string& name)
{
    // The leading line break keeps a name from matching the tail of a longer one: "Length" does
    // not find "Content-Length". Case and the single space after the colon must match.
    const std::string key = "\r\n" + name + ": ";
    const size_t at = request.find(key);
    if (at == std::string::npos)
        return {};
    const size_t start = at + key.size();
    return request.substr(start, request.find("\r\n", start) - start);
}

} // namespace Testing
