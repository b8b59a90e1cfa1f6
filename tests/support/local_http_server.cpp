/*
 * The server answers on the test's own event loop. Each new connection gets a readyRead handler
 * that parses the request line and picks a stalled, endless, fixed-body or 404 reply, and each
 * socket deletes itself once disconnected. The request counter and the list of request paths grow
 * as requests arrive.
 */
#include "support/local_http_server.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace pickora::test {

LocalHttpServer::LocalHttpServer()
{
    // Port 0 lets the system pick a free port, and baseUrl reads back the one chosen.
    if (!server_.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("cannot listen on 127.0.0.1");
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LocalHttpServer::baseUrl() const
{
    return QUrl(u"http://127.0.0.1:%1/"_s.arg(server_.serverPort()));
}

void LocalHttpServer::answer(QTcpSocket* socket)
{
    // peek leaves the bytes buffered, so a header split over several reads is seen whole on a
    // later readyRead.
    const QByteArray request = socket->peek(socket->bytesAvailable());
    if (!request.contains("\r\n\r\n"))
        return; // wait for the whole header
    socket->readAll();
    if (requests_ >= kMaxRequests) {
        // Past the cap the connection is dropped without recording its path or counting it.
        socket->abort();
        return;
    }
    ++requests_;
    const QList<QByteArray> firstLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = firstLine.size() > 1 ? QString::fromLatin1(firstLine.at(1)) : QString();
    paths_ << path;
    // A stalled path is recorded and counted, but the socket is left open with nothing written.
    if (stalled_.contains(path))
        return;
    if (endless_.contains(path)) {
        sendEndless(socket);
        return;
    }
    QByteArray response;
    if (bodies_.contains(path)) {
        const QByteArray& body = bodies_[path];
        response = "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                   + "\r\nConnection: close\r\n\r\n" + body;
    } else {
        response = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    socket->write(response);
    socket->disconnectFromHost();
}

void LocalHttpServer::sendEndless(QTcpSocket* socket)
{
    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n");
    // A line of ball spans, again and again: the reader finds something in every line.
    const QByteArray chunk =
        QByteArray("<span class=\"ball_r\">05</span><span class=\"ball_r\">11</span>\r\n")
            .repeated(1024);
    // The clock and byte count live in shared pointers because the lambda is copied into the
    // connection, and every call must see the same totals.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto sent = std::make_shared<qint64>(0);
    // The next chunk goes when the last one has left, so the server holds one chunk at a time.
    const auto more = [this, socket, chunk, clock, sent] {
        if (socket->bytesToWrite() > 0)
            return;
        if (*sent >= kMaxEndlessBytes || clock->elapsed() >= kMaxEndlessMs) {
            socket->disconnectFromHost();
            return;
        }
        socket->write(chunk);
        *sent += chunk.size();
        endlessSent_ += chunk.size();
    };
    connect(socket, &QTcpSocket::bytesWritten, this, more);
    more();
}

} // namespace pickora::test
