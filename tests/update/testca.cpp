// The test certificate authority.
#include "testca.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <memory>

namespace vn::test {

namespace {

bool Openssl(const QStringList& arguments) {
  QProcess openssl;
  openssl.start(QStringLiteral("openssl"), arguments);
  return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit &&
         openssl.exitCode() == 0;
}

// Elliptic-curve keys: made in milliseconds, where RSA keys would slow every fixture.
const QStringList kNewKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

const TestCa* TestCa::Get() {
  static const std::unique_ptr<TestCa> ca = []() -> std::unique_ptr<TestCa> {
    std::unique_ptr<TestCa> made(new TestCa);
    if (!made->dir_.isValid()) return nullptr;
    const QString key = made->dir_.filePath(QStringLiteral("ca.key"));
    const QString cert = made->dir_.filePath(QStringLiteral("ca.pem"));
    if (!Openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + kNewKey +
                 QStringList{QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                             QStringLiteral("/CN=Varnello Test Authority"), QStringLiteral("-addext"),
                             QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                             QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"),
                             QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert}))
      return nullptr;
    made->certificate_ = QSslCertificate(ReadAll(cert), QSsl::Pem);
    if (made->certificate_.isNull()) return nullptr;
    return made;
  }();
  return ca.get();
}

bool TestCa::Issue(QSslCertificate& certificate, QSslKey& key) const {
  QTemporaryDir work;
  if (!work.isValid()) return false;
  const QString keyPath = work.filePath(QStringLiteral("server.key"));
  const QString csr = work.filePath(QStringLiteral("server.csr"));
  const QString cert = work.filePath(QStringLiteral("server.pem"));
  const QString ext = work.filePath(QStringLiteral("server.ext"));
  QFile extFile(ext);
  if (!extFile.open(QIODevice::WriteOnly)) return false;
  extFile.write(
      "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature\n"
      "extendedKeyUsage=serverAuth\n");
  extFile.close();
  if (!Openssl(QStringList{QStringLiteral("req")} + kNewKey +
               QStringList{QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                           QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), csr}))
    return false;
  if (!Openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr,
                QStringLiteral("-CA"), dir_.filePath(QStringLiteral("ca.pem")), QStringLiteral("-CAkey"),
                dir_.filePath(QStringLiteral("ca.key")), QStringLiteral("-set_serial"),
                QString::number(QRandomGenerator::global()->bounded(1, 1 << 30)), QStringLiteral("-days"),
                QStringLiteral("1"), QStringLiteral("-extfile"), ext, QStringLiteral("-out"), cert}))
    return false;
  certificate = QSslCertificate(ReadAll(cert), QSsl::Pem);
  key = QSslKey(ReadAll(keyPath), QSsl::Ec, QSsl::Pem);
  return !certificate.isNull() && !key.isNull();
}

}  // namespace vn::test
