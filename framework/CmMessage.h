#pragma once

namespace orlith::common {

enum CmMessageIcon : unsigned {
    kCmIconNone = 0x00,
    kCmIconError = 0x10,
    kCmIconWarning = 0x30,
    kCmIconInformation = 0x40,
};

// Receives every message of the process: the GUI shows a modal box, a test
// records it. context is the pointer given to CmSetMessageSink.
using CmMessageSink = void (*)(void* context, const wchar_t* text, const wchar_t* caption, unsigned icon);

// Shows a modal message with an OK button, without owner window, through the
// process's sink; without a sink it prints "caption: text" and a line break
// to standard error. Works the same from every module of the process when the
// executable exports its symbols. Returns 1 (OK).
int CmMessageBox(const wchar_t* text, const wchar_t* caption, unsigned icon);

// Installs the process-wide sink (null restores standard error). Called by
// executables only; returns the sink and context that were installed before.
CmMessageSink CmSetMessageSink(CmMessageSink sink, void* context, void** previousContext = nullptr);

} // namespace orlith::common
