#pragma once
// The reminder sound: a wave file played asynchronously through the desktop's event-sound service.
#include <QString>

struct ca_context;

namespace dv {

class SoundPlayer {
public:
  SoundPlayer() = default;
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  virtual ~SoundPlayer();
  // Returns at once; every failure (no sound service, unreadable file) stays silent. A missing file
  // plays the desktop's default bell instead.
  virtual void play(const QString& file);
  // Whether the desktop's sound service can be used at all; `play` does nothing when it cannot.
  virtual bool available();

private:
  ca_context* context_ = nullptr;
};

} // namespace dv
