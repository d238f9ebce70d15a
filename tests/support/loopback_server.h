#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Testing {

/// A server on 127.0.0.1, on a port of the system's choice, that answers each connection as the test
/// says, one at a time, on a thread of its own.
class LoopbackServer {
public:
    /// Gets the request as it came (head and body) and the socket to answer on; the connection closes
    /// when it returns.
    using Answer =
        std::function<void(const std::string& request, int socket, const std::atomic<bool>& isStopping)>;

    explicit LoopbackServer(Answer answer);
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>" and the path.
    std::string Url(const std::string& path = "/v1/tracking") const;
    std::string Root() const;

    std::string LastRequest();
    int Requests();

    static void Send(int socket, const std::string& text);
    /// Answers every request with the status ("200 OK") and the body.
    static Answer Replying(std::string status, std::string body);

private:
    void Serve();

    Answer _answer;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _isStopping = false;
    std::mutex _mutex;
    std::string _lastRequest;
    int _requests = 0;
    std::thread _thread;
};

/// A port of 127.0.0.1 on which nobody listens.
int DeadPort();

/// The body of an HTTP request, after its head.
std::string BodyOf(const std::string& request);
/// The value of a header of the request; empty when it has none.
std::string HeaderOf(const std::string& request, const std::string& name);

} // namespace Testing
