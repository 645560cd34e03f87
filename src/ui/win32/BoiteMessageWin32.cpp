/*
 * Shows the program's message boxes through one helper that fills the system's parameters and
 * returns the button pressed. Afficher takes Windows-1252 text and converts it, while
 * PoserQuestion receives wide text ready for use.
 */
#include "ui/win32/BoiteMessageWin32.h"

#include "ui/win32/RessourcesWin32.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

int AfficherBoite(HWND proprietaire, const std::wstring& texte, const std::wstring& titre,
                  UINT boutons, bool iconeCritique) {
  MSGBOXPARAMSW parametres{};
  parametres.cbSize = sizeof parametres;
  parametres.hwndOwner = proprietaire;
  parametres.hInstance = InstanceDuModule();
  parametres.lpszText = texte.c_str();
  parametres.lpszCaption = titre.c_str();
  // MB_USERICON makes the system load lpszIcon from the resources of hInstance, so the two must be
  // set together.
  parametres.dwStyle = boutons | (iconeCritique ? MB_ICONERROR : MB_USERICON);
  if (!iconeCritique) parametres.lpszIcon = MAKEINTRESOURCEW(kIdIcone);
  parametres.dwLanguageId = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH);
  return MessageBoxIndirectW(&parametres);
}

}  // namespace

void BoiteMessageWin32::Afficher(std::string_view texte, std::string_view titre,
                                 bool iconeCritique) {
  // With no active window in this thread the owner is null, and the box then blocks no window.
  AfficherBoite(GetActiveWindow(), LargeDepuisWindows1252(texte), LargeDepuisWindows1252(titre),
                MB_OK, iconeCritique);
}

bool PoserQuestion(HWND proprietaire, const std::wstring& titre, const std::wstring& question) {
  // The second button, Non, is the default, and anything but IDYES counts as a refusal, a box that
  // failed to open (0) included.
  return AfficherBoite(proprietaire, question, titre, MB_YESNO | MB_DEFBUTTON2, false) == IDYES;
}

}  // namespace morvalis::win32
