/*
 * Runs a TLS server with a self-signed certificate on a thread of its own and checks that the HTTP
 * client turns it down. The certificate is right in its dates and its address, which leaves the
 * missing trust in its signer as the reason to refuse. The server's two flags tell a refused
 * handshake from a server that was never reached.
 */
#include "engine/net/http_client.h"
#include "support/engine_test.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// A TLS server on 127.0.0.1 with a certificate that it signed itself for that address: one that no
/// client should trust. It notes whether a handshake ever got through.
class SelfSignedServer {
public:
    SelfSignedServer()
    {
        _key = EVP_EC_gen("P-256");
        _certificate = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(_certificate), 1);
        // Valid from an hour ago to an hour from now, so the dates give no ground for an error.
        X509_gmtime_adj(X509_getm_notBefore(_certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(_certificate), 3600);
        X509_set_pubkey(_certificate, _key);
        X509_NAME* name = X509_get_subject_name(_certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate its own signer.
        X509_set_issuer_name(_certificate, name);
        // Names the address that the client connects to, so that a mismatch of names can't be what
        // fails.
        X509_EXTENSION* alternative =
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(_certificate, alternative, -1);
        X509_EXTENSION_free(alternative);
        // Signed after the other fields are set, since the signature covers them.
        X509_sign(_certificate, _key, EVP_sha256());

        _context = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(_context, _certificate);
        SSL_CTX_use_PrivateKey(_context, _key);

        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_listener, 4);
        // The address was bound with port 0, which lets the system choose a free one; this reads
        // back which.
        socklen_t length = sizeof address;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, because Serve uses the context and the listener.
        _thread = std::thread([this] { Serve(); });
    }

    ~SelfSignedServer()
    {
        // On Linux this wakes the accept that the thread is blocked in, and its error ends Serve.
        // The thread is joined before the context is freed, as a handshake could still be using
        // it.
        shutdown(_listener, SHUT_RDWR);
        close(_listener);
        _thread.join();
        SSL_CTX_free(_context);
        X509_free(_certificate);
        EVP_PKEY_free(_key);
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(_port) + "/v1/tracking"; }

    // Both flags are written on the server's thread and read on the test's, hence atomic.
    std::atomic<bool> hasShakenHands = false;
    std::atomic<bool> hasBeenReached = false;

private:
    void Serve()
    {
        for (;;) {
            const int connection = accept(_listener, nullptr, nullptr);
            if (connection < 0)
                return;
            hasBeenReached = true;
            SSL* ssl = SSL_new(_context);
            SSL_set_fd(ssl, connection);
            // Returns 1 only for a completed handshake, so a client that turns the certificate
            // down leaves the flag unset.
            if (SSL_accept(ssl) == 1) {
                hasShakenHands = true;
                const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\ntrusted";
                SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
            }
            SSL_free(ssl);
            close(connection);
        }
    }

    EVP_PKEY* _key = nullptr;
    X509* _certificate = nullptr;
    SSL_CTX* _context = nullptr;
    int _listener = -1;
    int _port = 0;
    std::thread _thread;
};

class Https : public Testing::EngineTest {};

TEST_F(Https, AServerWhoseCertificateNobodySignedIsRefused)
{
    SelfSignedServer server;
    std::optional<std::string> reply;
    std::optional<std::string> error;
    Engine::Http::PostJson(
        server.Url(), "{}", [&](const std::string& text) { reply = text; },
        [&](const std::string& text) { error = text; });
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!reply && !error && std::chrono::steady_clock::now() < end) {
        application->Frame(FrameTime);
        std::this_thread::sleep_for(5ms);
    }
    // Without this, a client that failed to connect at all would pass the two checks below.
    EXPECT_TRUE(server.hasBeenReached);
    EXPECT_FALSE(server.hasShakenHands);
    EXPECT_FALSE(reply);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("certificate"), std::string::npos) << *error;
}

} // namespace
