// Interruptions on Windows: Ctrl+C, Ctrl+Break and the closing of the console reach a handler
// that the system calls on a thread of its own; the handler sets an event that the reading of
// the source looks at.
#include "shell/Processus.h"

#include <windows.h>

#include <atomic>

namespace morvalis {

namespace {

// The event of the living VeilleSignaux. The system calls the handler with the kind of event
// only, no context of ours: this is the one place where the handler can find it, and the one
// mutable global of the program.
std::atomic<HANDLE>& EvenementArret() {
  static std::atomic<HANDLE> evenement{nullptr};
  return evenement;
}

BOOL WINAPI Intercepter(DWORD type) {
  const HANDLE evenement = EvenementArret().load();
  if (evenement == nullptr) return FALSE;
  switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      SetEvent(evenement);
      return TRUE;
    case CTRL_CLOSE_EVENT:
      // The system ends the process as soon as this handler returns: it waits here while the run
      // winds up, until the program ends or the system's own delay runs out.
      SetEvent(evenement);
      Sleep(INFINITE);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

// Nothing to do on Windows: the files of a run are handles, which never take the place of a
// standard stream found closed, and a write to a closed pipe fails without a signal.
void PreparerProcessus() {}

VeilleSignaux::VeilleSignaux() {
  // Manual reset: once set, every later read sees it.
  const HANDLE evenement = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (evenement == nullptr) return;
  EvenementArret().store(evenement);
  SetConsoleCtrlHandler(Intercepter, TRUE);
  descripteur_ = reinterpret_cast<Poignee>(evenement);
}

VeilleSignaux::~VeilleSignaux() {
  if (descripteur_ == kSansPoignee) return;
  SetConsoleCtrlHandler(Intercepter, FALSE);
  EvenementArret().store(nullptr);
  CloseHandle(reinterpret_cast<HANDLE>(descripteur_));
}

}  // namespace morvalis
