#include "ui/win32/Fenetre.h"

#include "ui/logique/PlacementFenetre.h"
#include "ui/win32/RessourcesWin32.h"

namespace morvalis::win32 {

namespace {

constexpr wchar_t kClasseFenetre[] = L"MorvalisFenetre";
constexpr int kDpiDeReference = USER_DEFAULT_SCREEN_DPI;

// Registered once for the process; every window of the program is of this class.
ATOM ClasseFenetre() {
  static const ATOM classe = [] {
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.style = CS_HREDRAW | CS_VREDRAW;
    description.lpfnWndProc = DefWindowProcW;
    description.hInstance = InstanceDuModule();
    description.hIcon = IconeProgramme(GetSystemMetrics(SM_CXICON));
    description.hIconSm = IconeProgramme(GetSystemMetrics(SM_CXSMICON));
    description.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    description.lpszClassName = kClasseFenetre;
    return RegisterClassExW(&description);
  }();
  return classe;
}

HFONT PoliceMessages(UINT dpi) {
  NONCLIENTMETRICSW mesures{};
  mesures.cbSize = sizeof mesures;
  SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof mesures, &mesures, 0, dpi);
  return CreateFontIndirectW(&mesures.lfMessageFont);
}

Rectangle EnRectangle(const RECT& cadre) {
  return {cadre.left, cadre.top, cadre.right - cadre.left, cadre.bottom - cadre.top};
}

}  // namespace

Fenetre::~Fenetre() {
  if (fenetre_ != nullptr) {
    SetWindowLongPtrW(fenetre_, GWLP_USERDATA, 0);
    DestroyWindow(fenetre_);
  }
  if (police_ != nullptr) DeleteObject(police_);
}

Fenetre* Fenetre::De(HWND poignee) {
  if (GetClassLongPtrW(poignee, GCW_ATOM) != ClasseFenetre()) return nullptr;
  return reinterpret_cast<Fenetre*>(GetWindowLongPtrW(poignee, GWLP_USERDATA));
}

void Fenetre::Montrer() {
  if (!Visible()) Placer();
  ShowWindow(fenetre_, SW_SHOW);
  SetForegroundWindow(fenetre_);
}

void Fenetre::Cacher() { ShowWindow(fenetre_, SW_HIDE); }

void Fenetre::Creer(const std::wstring& titre, DWORD style, DWORD styleEtendu, HWND proprietaire,
                    int largeur, int hauteur, HMENU menu) {
  fenetre_ = CreateWindowExW(styleEtendu, MAKEINTATOM(ClasseFenetre()), titre.c_str(), style,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             proprietaire, menu, InstanceDuModule(), nullptr);
  SetWindowLongPtrW(fenetre_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(fenetre_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Fenetre::Procedure));
  const UINT dpi = GetDpiForWindow(fenetre_);
  RECT cadre{0, 0, MulDiv(largeur, static_cast<int>(dpi), kDpiDeReference),
             MulDiv(hauteur, static_cast<int>(dpi), kDpiDeReference)};
  AdjustWindowRectExForDpi(&cadre, style, menu != nullptr, styleEtendu, dpi);
  SetWindowPos(fenetre_, nullptr, 0, 0, cadre.right - cadre.left, cadre.bottom - cadre.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  police_ = PoliceMessages(dpi);
  Placer();
}

SIZE Fenetre::TailleMinimale() const {
  const Taille taille = AlEchelle({static_cast<int>(minimale_.cx), static_cast<int>(minimale_.cy)},
                                  GetDpiForWindow(fenetre_) / double{kDpiDeReference});
  return {taille.largeur, taille.hauteur};
}

// On the screen of the owner, centred on it when it shows, at the size the window has now.
void Fenetre::Placer() {
  const HWND proprietaire = GetWindow(fenetre_, GW_OWNER);
  MONITORINFO ecran{};
  ecran.cbSize = sizeof ecran;
  GetMonitorInfoW(MonitorFromWindow(proprietaire != nullptr ? proprietaire : fenetre_,
                                    MONITOR_DEFAULTTONEAREST),
                  &ecran);
  std::optional<Rectangle> parent;
  if (proprietaire != nullptr && IsWindowVisible(proprietaire)) {
    RECT cadre;
    GetWindowRect(proprietaire, &cadre);
    parent = EnRectangle(cadre);
  }
  RECT cadre;
  GetWindowRect(fenetre_, &cadre);
  const Rectangle actuel = EnRectangle(cadre);
  const SIZE minimale = TailleMinimale();
  const Rectangle place =
      PlacerFenetre({actuel.largeur, actuel.hauteur},
                    {static_cast<int>(minimale.cx), static_cast<int>(minimale.cy)},
                    EnRectangle(ecran.rcWork), parent);
  SetWindowPos(fenetre_, nullptr, place.x, place.y, place.largeur, place.hauteur,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Fenetre::CreerEnfant(HWND parent, int identifiant) {
  fenetre_ = CreateWindowExW(0, MAKEINTATOM(ClasseFenetre()), L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                             0, 0, 0, 0, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifiant)),
                             InstanceDuModule(), nullptr);
  SetWindowLongPtrW(fenetre_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(fenetre_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Fenetre::Procedure));
  police_ = PoliceMessages(GetDpiForWindow(fenetre_));
}

HWND Fenetre::AjouterControle(const wchar_t* classe, const std::wstring& texte, DWORD style,
                              int identifiant, Cadre place) {
  const HWND controle =
      CreateWindowExW(0, classe, texte.c_str(), WS_CHILD | WS_VISIBLE | style, AEchelle(place.x),
                      AEchelle(place.y), AEchelle(place.largeur), AEchelle(place.hauteur), fenetre_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifiant)),
                      InstanceDuModule(), nullptr);
  SendMessageW(controle, WM_SETFONT, reinterpret_cast<WPARAM>(police_), FALSE);
  places_.push_back({controle, place});
  return controle;
}

int Fenetre::AEchelle(int pixels) const {
  return MulDiv(pixels, static_cast<int>(GetDpiForWindow(fenetre_)), kDpiDeReference);
}

LRESULT Fenetre::Traiter(UINT message, WPARAM w, LPARAM l) {
  return DefWindowProcW(fenetre_, message, w, l);
}

void Fenetre::Disposer(int, int) {}

void Fenetre::Focaliser(HWND controle) {
  focus_ = controle;
  SetFocus(controle);
}

// True when the activation gave the focus back to a control.
bool Fenetre::Activer(WPARAM w) {
  if (LOWORD(w) == WA_INACTIVE) {
    if (const HWND focus = GetFocus(); focus != nullptr && IsChild(fenetre_, focus)) focus_ = focus;
    return false;
  }
  if (focus_ == nullptr || !IsChild(fenetre_, focus_)) return false;
  SetFocus(focus_);
  return true;
}

// The dialog keys (Tab, the access letters of labels) move the focus by this message, which
// only the system's dialogs otherwise take.
void Fenetre::FocaliserSuivant(WPARAM w, LPARAM l) {
  const HWND suivant =
      LOWORD(l) != 0 ? reinterpret_cast<HWND>(w) : GetNextDlgTabItem(fenetre_, GetFocus(), w != 0);
  if (suivant != nullptr) SetFocus(suivant);
}

void Fenetre::ChangerEchelle(const RECT& proposee) {
  if (police_ != nullptr) DeleteObject(police_);
  police_ = PoliceMessages(GetDpiForWindow(fenetre_));
  for (const Place& p : places_) {
    SendMessageW(p.controle, WM_SETFONT, reinterpret_cast<WPARAM>(police_), FALSE);
    MoveWindow(p.controle, AEchelle(p.place.x), AEchelle(p.place.y), AEchelle(p.place.largeur),
               AEchelle(p.place.hauteur), TRUE);
  }
  SetWindowPos(fenetre_, nullptr, proposee.left, proposee.top, proposee.right - proposee.left,
               proposee.bottom - proposee.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK Fenetre::Procedure(HWND poignee, UINT message, WPARAM w, LPARAM l) {
  auto* fenetre = reinterpret_cast<Fenetre*>(GetWindowLongPtrW(poignee, GWLP_USERDATA));
  if (fenetre == nullptr) return DefWindowProcW(poignee, message, w, l);
  switch (message) {
    case WM_DPICHANGED:
      fenetre->ChangerEchelle(*reinterpret_cast<const RECT*>(l));
      return 0;
    case WM_SIZE:
      fenetre->Disposer(LOWORD(l), HIWORD(l));
      break;
    case WM_ACTIVATE:
      if (fenetre->Activer(w)) return 0;
      break;
    case WM_GETMINMAXINFO:
      if (fenetre->minimale_.cx > 0) {
        const SIZE minimale = fenetre->TailleMinimale();
        reinterpret_cast<MINMAXINFO*>(l)->ptMinTrackSize = {minimale.cx, minimale.cy};
        return 0;
      }
      break;
    case WM_NEXTDLGCTL:
      fenetre->FocaliserSuivant(w, l);
      return 0;
    default:
      break;
  }
  return fenetre->Traiter(message, w, l);
}

}  // namespace morvalis::win32
