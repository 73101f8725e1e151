/*
 * Plays sounds through libcanberra with a context created on first use and kept until the player
 * is destroyed.
 */
#include "platform/sound.hpp"

#include <QFileInfo>
#include <canberra.h>

namespace dv {

SoundPlayer::~SoundPlayer() {
  if (context_) ca_context_destroy(context_);
}

bool SoundPlayer::available() {
  if (!context_) {
    if (ca_context_create(&context_) != CA_SUCCESS) {
      // Null makes the next call try again and keeps the destructor from destroying a context that
      // was not created.
      context_ = nullptr;
      return false;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Dorvalen", nullptr);
  }
  return true;
}

void SoundPlayer::play(const QString& file) {
  if (!available()) return;
  if (QFileInfo(file).isFile()) {
    // Held in a variable so that the bytes outlive the call.
    const QByteArray path = QFileInfo(file).absoluteFilePath().toLocal8Bit();
    ca_context_play(context_, 0, CA_PROP_MEDIA_FILENAME, path.constData(), nullptr);
  } else {
    ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell", nullptr);
  }
}

} // namespace dv
