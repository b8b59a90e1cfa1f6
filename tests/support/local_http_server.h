#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for tests: serves fixed bodies by path, 404 otherwise, can
// leave chosen requests unanswered or send a body without end. It answers at most
// kMaxRequests requests, and an endless body stops after kMaxEndlessBytes or kMaxEndlessMs.

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

namespace pickora::test {

class LocalHttpServer : public QObject {
public:
    static constexpr int kMaxRequests = 1000;
    static constexpr qint64 kMaxEndlessBytes = 1LL << 30;
    static constexpr int kMaxEndlessMs = 20000;

    LocalHttpServer();
    // The body served for `path`, the whole request target with any query string (for example
    // "/guanggao.gif" or "/list?d=2010-06-12").
    void serve(const QString& path, const QByteArray& body) { bodies_[path] = body; }
    // Requests for `path` are read but never answered.
    void stall(const QString& path) { stalled_ << path; }
    // Requests for `path` get a 200 answer without a length whose body never ends (within the
    // bounds above), as fast as the client reads it.
    void serveEndless(const QString& path) { endless_ << path; }
    // The bytes of endless bodies sent so far.
    qint64 endlessBytesSent() const { return endlessSent_; }
    QUrl baseUrl() const;
    int requestCount() const { return requests_; }
    // The request targets in the order they arrived.
    const QStringList& requestedPaths() const { return paths_; }

private:
    void answer(QTcpSocket* socket);
    void sendEndless(QTcpSocket* socket);

    QTcpServer server_;
    QMap<QString, QByteArray> bodies_;
    QStringList stalled_;
    QStringList endless_;
    qint64 endlessSent_ = 0;
    QStringList paths_;
    int requests_ = 0;
};

} // namespace pickora::test
