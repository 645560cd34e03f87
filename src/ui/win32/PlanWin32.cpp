/*
 * Shows the plan in two stages: Redessiner has the model draw into the pixel buffer, and Peindre
 * copies that buffer to the screen, then writes the scale bar's text over it. Traiter turns the
 * wheel, the mouse and the keys into calls on the model, whose changes show only after Redessiner.
 * A button press takes the mouse capture, which marks a gesture in progress until the release; if
 * the model then names a line, choisir_ receives it.
 */
#include "ui/win32/PlanWin32.h"

#include <windowsx.h>

#include <optional>

#include "ui/logique/ClavierPlan.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

// The coordinates are signed: while the mouse is captured the pointer may be left of the window or
// above it, and -1 read unsigned would be 65535.
PositionEcran Position(LPARAM l) {
  return {static_cast<double>(GET_X_LPARAM(l)), static_cast<double>(GET_Y_LPARAM(l))};
}

// "50 m", "2 km": the bar's value the way of the user's language.
std::wstring TexteBarre(const BarreEchelle& barre) {
  return Large(NombreAffiche(static_cast<std::int64_t>(barre.valeur))) + L" " + Large(barre.unite);
}

}  // namespace

PlanWin32::PlanWin32(HWND parent, int identifiant, std::function<void(std::int64_t)> choisir)
    : choisir_(std::move(choisir)) {
  // Done in the body, once the model and the image exist, as a window receives messages from its
  // very creation.
  CreerEnfant(parent, identifiant);
}

void PlanWin32::Disposer(int largeur, int hauteur) {
  modele_.Dimensionner(largeur, hauteur);
  Redessiner();
}

void PlanWin32::Redessiner() {
  // Before the first layout, or when shrunk to nothing, the window has no area: the former image
  // stays and no painting is asked.
  if (modele_.Largeur() <= 0 || modele_.Hauteur() <= 0) return;
  image_.Dimensionner(modele_.Largeur(), modele_.Hauteur());
  modele_.Dessiner(image_);
  // No erasing is asked, since the image covers the whole area; erasing first would make it
  // flicker.
  InvalidateRect(Poignee(), nullptr, FALSE);
}

void PlanWin32::Peindre() {
  PAINTSTRUCT peinture;
  // Called even when there is no image: it marks the area as painted, without which WM_PAINT would
  // keep coming back.
  const HDC contexte = BeginPaint(Poignee(), &peinture);
  if (image_.largeur > 0 && image_.hauteur > 0) {
    BITMAPINFO description{};
    description.bmiHeader.biSize = sizeof description.bmiHeader;
    description.bmiHeader.biWidth = image_.largeur;
    // Rows top to bottom, as the buffer holds them.
    description.bmiHeader.biHeight = -image_.hauteur;
    description.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel, each row is a multiple of four bytes, as the system requires, so the
    // rows need no padding.
    description.bmiHeader.biBitCount = 32;
    description.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(contexte, 0, 0, image_.largeur, image_.hauteur, 0, 0, image_.largeur,
                  image_.hauteur, image_.pixels.data(), &description, DIB_RGB_COLORS, SRCCOPY);
    // Written after the copy, which would cover it; the text is therefore not part of what Image()
    // returns.
    if (const auto barre = modele_.Barre()) {
      const PositionEcran ou = modele_.PositionTexteBarre();
      const std::wstring texte = TexteBarre(*barre);
      SetBkMode(contexte, TRANSPARENT);
      SelectObject(contexte, Police());
      SetTextAlign(contexte, TA_LEFT | TA_BASELINE);
      TextOutW(contexte, static_cast<int>(ou.x), static_cast<int>(ou.y), texte.c_str(),
               static_cast<int>(texte.size()));
    }
  }
  EndPaint(Poignee(), &peinture);
}

namespace {

// The plan's command of a key: + and − of the keypad or the main keys, the arrows, Home.
std::optional<CommandeClavierPlan> CommandeDe(WPARAM touche) {
  switch (touche) {
    case VK_ADD:
    case VK_OEM_PLUS:
      return CommandeClavierPlan::Rapprocher;
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
      return CommandeClavierPlan::Eloigner;
    case VK_LEFT:
      return CommandeClavierPlan::VersLaGauche;
    case VK_RIGHT:
      return CommandeClavierPlan::VersLaDroite;
    case VK_UP:
      return CommandeClavierPlan::VersLeHaut;
    case VK_DOWN:
      return CommandeClavierPlan::VersLeBas;
    case VK_HOME:
      return CommandeClavierPlan::VueDEnsemble;
    default:
      return std::nullopt;
  }
}

}  // namespace

LRESULT PlanWin32::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_GETDLGCODE:
      // Otherwise the dialog's key handling would use the arrows to move between controls, and
      // they would not arrive as WM_KEYDOWN.
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      if (const auto commande = CommandeDe(w)) {
        AppliquerClavier(modele_, *commande);
        Redessiner();
        return 0;
      }
      return Fenetre::Traiter(message, w, l);
    case WM_PAINT:
      Peindre();
      return 0;
    case WM_ERASEBKGND:
      // Tells the system that the background is dealt with, so nothing is wiped before the image
      // is copied.
      return 1;
    case WM_MOUSEWHEEL: {
      // The wheel's position is the screen's.
      POINT pointeur{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
      ScreenToClient(Poignee(), &pointeur);
      // Divided as a real number: one notch of 120 gives 1, and a fine wheel's 30 gives 0.25
      // instead of nothing.
      modele_.Zoomer(GET_WHEEL_DELTA_WPARAM(w) / static_cast<double>(WHEEL_DELTA),
                     {static_cast<double>(pointeur.x), static_cast<double>(pointeur.y)});
      Redessiner();
      return 0;
    }
    case WM_LBUTTONDOWN:
      // A child window does not get the focus from a click by itself, and the plan's keys need it.
      SetFocus(Poignee());
      SetCapture(Poignee());
      modele_.Appuyer(Position(l));
      return 0;
    case WM_MOUSEMOVE:
      // Without the capture no button was pressed here, so a plain move changes nothing; Glisser's
      // answer decides whether to draw.
      if (GetCapture() == Poignee() && modele_.Glisser(Position(l))) Redessiner();
      return 0;
    case WM_LBUTTONUP: {
      // A release whose press was not made here, or whose capture was lost since, picks no point.
      if (GetCapture() != Poignee()) return 0;
      // Released before the callback, so that whatever it does finds the mouse free.
      ReleaseCapture();
      if (const auto ligne = modele_.Relacher(Position(l))) choisir_(*ligne);
      return 0;
    }
    default:
      return Fenetre::Traiter(message, w, l);
  }
}

}  // namespace morvalis::win32
