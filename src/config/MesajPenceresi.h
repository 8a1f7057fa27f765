#pragma once

#include <QString>

#include <functional>

// Shows a window of its own that is a message to the user (the error window) through the
// message gateway: with a listener installed (mesajDinleyiciKur) the listener gets `text` as
// a warning instead and `show` is not called; without a widget application the text goes to
// the error stream.
void MesajPenceresi(const QString &text, const std::function<void()> &show);
