#pragma once

class ModeHost;

namespace results {

// "Vymazat log": starts the log afresh with its header line, nothing asked first; a failure is
// reported in a message.
void clearLogAsked(ModeHost &host);

} // namespace results
