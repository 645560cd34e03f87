// The console that Windows opens for a program started from the explorer: the program is the
// only process attached to it, and the console closes with it.
#include "shell/LancementParDoubleClic.h"

#include <windows.h>

#include <string>

#include "io/TexteLarge_windows.h"
#include "io/Windows1252.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kDebut{
    "Sous Windows, Morvalis n'a pas de fenêtre : il convertit les fichiers de points depuis\r\n"
    "une invite de commandes, où on lui donne le fichier source et le fichier cible.\r\n"
    "\r\n"
    "1. Ouvrez une invite de commandes : touche Windows, tapez cmd, puis Entrée.\r\n"
    "2. Allez dans le dossier des fichiers de points, par exemple :\r\n"
    "     cd /d C:\\Mensuration\\Lot12\r\n"
    "3. Lancez la conversion, par exemple :\r\n"};
constexpr TexteAnsi kAide{"La commande suivante donne toutes les conversions et leurs options :\r\n"};
constexpr TexteAnsi kFin{
    "Le fichier LISEZMOI.txt, à côté du programme, les explique aussi.\r\n"
    "\r\n"
    "Appuyez sur une touche pour fermer cette fenêtre.\r\n"};

bool EstConsole(HANDLE poignee) {
  DWORD mode = 0;
  return GetConsoleMode(poignee, &mode) != 0;
}

bool SeulDansSaConsole() {
  if (!EstConsole(GetStdHandle(STD_INPUT_HANDLE)) || !EstConsole(GetStdHandle(STD_OUTPUT_HANDLE)))
    return false;
  // Room for two: a second process is all it takes to tell.
  DWORD processus[2];
  return GetConsoleProcessList(processus, 2) == 1;
}

// The program's own name, between quotation marks, as it is typed at the prompt.
std::string CommandeProgramme() {
  std::wstring nom(MAX_PATH, L'\0');
  DWORD taille;
  while ((taille = GetModuleFileNameW(nullptr, nom.data(), static_cast<DWORD>(nom.size()))) ==
         nom.size())
    nom.resize(nom.size() * 2);
  nom.resize(taille);
  return "\"" + TexteSystemeVersWindows1252(DepuisTexteLarge(nom)) + "\"";
}

// A key pressed from now on; what was typed before the text showed does not count.
void AttendreUneTouche() {
  const HANDLE entree = GetStdHandle(STD_INPUT_HANDLE);
  FlushConsoleInputBuffer(entree);
  INPUT_RECORD evenement;
  DWORD lus = 0;
  while (ReadConsoleInputW(entree, &evenement, 1, &lus) && lus == 1)
    if (evenement.EventType == KEY_EVENT && evenement.Event.KeyEvent.bKeyDown) return;
}

}  // namespace

bool ExpliquerLancementParDoubleClic(Console& console) {
  if (!SeulDansSaConsole()) return false;
  const std::string programme = CommandeProgramme();
  console.Ecrire(std::string(kDebut) + "     " + programme + " lot-12.ptp lot-12.ptv\r\n\r\n" +
                 std::string(kAide) + "     " + programme + " --help\r\n" + std::string(kFin));
  AttendreUneTouche();
  return true;
}

}  // namespace morvalis
