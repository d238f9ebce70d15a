/*
 * Carries each POST from the main thread to a single worker and its outcome back. PostJson checks
 * the address and queues a job; the worker, started by the first job, performs them in order with
 * libcurl and queues what came of each; DeliverReplies then runs the callbacks on the thread that
 * calls it. Both queues sit behind one mutex, which is held neither during a transfer nor during a
 * callback. The default headers and the outstanding count have no lock, so the functions that
 * touch them belong on one thread.
 */
#include "engine/net/http_client.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine::Http {
namespace {

/// A reply longer than this is not one that the game asked for.
constexpr size_t MaxReplyBytes = 64 * 1024;
// The transfer limit includes the time to connect. With one worker, a request can hold up those
// queued behind it for that long.
constexpr long ConnectTimeoutMs = 5000;
constexpr long TransferTimeoutMs = 15000;
/// How long the end of the run waits for the request in flight.
constexpr auto QuitWait = std::chrono::milliseconds(900);

struct Job {
    std::string url;
    std::string body;
    std::vector<std::string> headers;
    ReplyCallback onReply;
    ErrorCallback onError;
    /// Set when the address is refused: the job ends with this error without a connection.
    std::string refusal;
};

// What remains of a job once it has run: `text` is the reply's body when isReply is set, else the
// description of the error.
struct Ended {
    ReplyCallback onReply;
    ErrorCallback onError;
    bool isReply = false;
    std::string text;
};

/// What the worker and the main thread share. The worker holds its own reference, so that a worker
/// that is still stuck when the run ends can be let go safely.
struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable workerEnded;
    std::deque<Job> pending;
    std::deque<Ended> ended;
    // Atomic because Progress reads it during a transfer, without the mutex.
    std::atomic<bool> isStopping = false;
    // Guarded by the mutex. Send sets it before the thread exists, so the wait at the end cannot
    // mistake a worker that has yet to run for one that has finished.
    bool isWorkerRunning = false;
};

bool IsLoopback(const std::string& host)
{
    return host == "localhost" || host == "::1" || host == "[::1]" || host.starts_with("127.");
}

// Called by curl for each piece of the body. Returning fewer bytes than were offered makes curl
// give up: with 60000 bytes held, a piece of 6000 would pass 65536, so the transfer ends there and
// Perform reports the reply as too long.
size_t Collect(char* data, size_t size, size_t count, void* user)
{
    auto* reply = static_cast<std::string*>(user);
    const size_t bytes = size * count;
    if (reply->size() + bytes > MaxReplyBytes)
        return 0; // ends the transfer with a write error
    reply->append(data, bytes);
    return bytes;
}

// A result other than 0 makes curl abort the transfer, which is how the end of the run reaches a
// request in flight.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Shared*>(user)->isStopping ? 1 : 0;
}

// Runs on the worker without the mutex. It moves the callbacks out of the job but leaves the body
// and headers there for the transfer. Every return carries the callbacks, so a refused or failed
// job is delivered like any other.
Ended Perform(Shared& shared, Job& job)
{
    Ended result{std::move(job.onReply), std::move(job.onError)};
    if (!job.refusal.empty()) {
        result.text = job.refusal;
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.text = "the HTTP client could not start a request";
        return result;
    }
    curl_slist* headers = nullptr;
    for (const std::string& header : job.headers)
        headers = curl_slist_append(headers, header.c_str());
    std::string reply;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // RefusalOf has checked only the address that was asked for, so a redirect is not followed; it
    // ends as an error such as "HTTP status 302".
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, TransferTimeoutMs);
    // curl reads the body in place rather than copying it, so the job must outlive the transfer.
    // The explicit size spares curl from looking for a closing zero.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    // Without this curl would not call Progress at all.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &shared);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The handle refers to this list throughout the transfer, so it is freed only afterwards.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    if (code == CURLE_WRITE_ERROR)
        result.text = "the reply is longer than the client takes";
    else if (code != CURLE_OK)
        result.text = error[0] ? std::string(error) : std::string(curl_easy_strerror(code));
    else if (status < 200 || status > 299)
        result.text = "HTTP status " + std::to_string(status);
    else {
        result.isReply = true;
        result.text = std::move(reply);
    }
    return result;
}

// The mutex is held except while waiting and during Perform, so the main thread can queue and
// collect while a transfer runs. An empty queue is checked again after every wake, since a wake
// may come without a job. Once stopping, jobs still pending are dropped.
void Work(std::shared_ptr<Shared> shared)
{
    std::unique_lock lock(shared->mutex);
    while (!shared->isStopping) {
        if (shared->pending.empty()) {
            shared->wake.wait(lock);
            continue;
        }
        Job job = std::move(shared->pending.front());
        shared->pending.pop_front();
        lock.unlock();
        Ended ended = Perform(*shared, job);
        lock.lock();
        shared->ended.push_back(std::move(ended));
    }
    shared->isWorkerRunning = false;
    shared->workerEnded.notify_all();
}

class Client {
public:
    // The notification rouses an idle worker, while a busy one learns of the stop through
    // Progress. The wait gives up the mutex, which the worker needs in order to finish.
    ~Client()
    {
        if (!_worker.joinable())
            return;
        std::unique_lock lock(_shared->mutex);
        _shared->isStopping = true;
        _shared->wake.notify_all();
        const bool hasEnded =
            _shared->workerEnded.wait_for(lock, QuitWait, [&] { return !_shared->isWorkerRunning; });
        lock.unlock();
        if (hasEnded) {
            _worker.join();
        } else {
            // A name lookup that takes no notice of the request to stop: the thread holds its share and
            // ends on its own, and nothing of it is delivered.
            Log::Warning("The last HTTP request was still running at the end and was left behind");
            _worker.detach();
        }
    }

    void Send(Job job)
    {
        // Keyed by name, so a default header called Content-Type replaces the JSON one instead of
        // being sent beside it.
        std::map<std::string, std::string> headers{{"Content-Type", "application/json"}};
        for (const auto& [name, value] : _headers)
            headers[name] = value;
        for (const auto& [name, value] : headers)
            job.headers.push_back(name + ": " + value);
        std::lock_guard lock(_shared->mutex);
        if (!_worker.joinable()) {
            // The flag belongs to the process, not to the client, so a later client does not set
            // curl up again. It is done before the thread starts, as the worker uses curl at once.
            static std::once_flag once;
            std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
            _shared->isWorkerRunning = true;
            _worker = std::thread(Work, _shared);
        }
        _shared->pending.push_back(std::move(job));
        ++_outstanding;
        _shared->wake.notify_all();
    }

    void Deliver()
    {
        std::deque<Ended> ended;
        {
            std::lock_guard lock(_shared->mutex);
            // Taken out under the lock and called without it: a callback may call PostJson, whose
            // Send locks the same mutex. What that request brings back waits for a later call.
            ended.swap(_shared->ended);
        }
        for (Ended& one : ended) {
            // Counted down before the callback, so Outstanding no longer includes this request
            // when the callback asks; requests without a callback count down too.
            --_outstanding;
            if (one.isReply) {
                if (one.onReply)
                    Log::CatchErrors([&] { one.onReply(one.text); });
            } else if (one.onError) {
                Log::CatchErrors([&] { one.onError(one.text); });
            }
        }
    }

    std::map<std::string, std::string> _headers;
    int _outstanding = 0;

private:
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
    std::thread _worker;
};

} // namespace

void SetDefaultHeader(const std::string& name, const std::string& value)
{
    // Send copies the headers into the job, so a change here does not touch jobs already queued.
    auto& headers = PerRun<Client>()._headers;
    if (value.empty())
        headers.erase(name);
    else
        headers[name] = value;
}

std::string RefusalOf(const std::string& url)
{
    CURLU* parts = curl_url();
    std::string refusal;
    char* scheme = nullptr;
    char* host = nullptr;
    // The address must name its scheme: "example.com/a" does not parse and is refused. A step that
    // fails leaves the later pointers null, which curl_free accepts.
    if (curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(parts, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        refusal = "not a web address: " + url;
    } else if (std::string(scheme) == "http") {
        if (!IsLoopback(host))
            refusal = "plain http goes to the loopback address only, not to " + std::string(host);
    } else if (std::string(scheme) != "https") {
        refusal = "not an http or https address: " + url;
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parts);
    return refusal;
}

void PostJson(const std::string& url, std::string json, ReplyCallback onReply, ErrorCallback onError)
{
    Job job{url, std::move(json), {}, std::move(onReply), std::move(onError)};
    // A refused address is queued as well, so its error arrives through DeliverReplies and in
    // turn, not inside this call.
    job.refusal = RefusalOf(url);
    PerRun<Client>().Send(std::move(job));
}

int Outstanding()
{
    return PerRun<Client>()._outstanding;
}

void DeliverReplies()
{
    PerRun<Client>().Deliver();
}

} // namespace Engine::Http
