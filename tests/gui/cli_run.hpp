#pragma once
// The real dorvalen-cli of this build, run as another program would run it beside the window.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace dv::test {

// Its exit code, -1 when it did not end within half a minute.
inline int run_cli(const QStringList& arguments) {
  QProcess cli;
  cli.setProcessChannelMode(QProcess::ForwardedChannels);
  cli.start(QStringLiteral(DORVALEN_CLI), arguments);
  if (!cli.waitForFinished(30000)) {
    cli.kill();
    cli.waitForFinished(5000);
    return -1;
  }
  return cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
}

} // namespace dv::test
