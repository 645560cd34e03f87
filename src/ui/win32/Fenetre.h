// A window of the program: the system hands its messages to the object that created it. Its
// controls are placed in pixels at 96 dots per inch and follow the screen's scale, moved to a
// screen of another scale included. Each showing places it whole on its screen's work area.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace morvalis::win32 {

// A place in pixels at 96 dpi.
struct Cadre {
  int x, y, largeur, hauteur;
};

class Fenetre {
 public:
  Fenetre() = default;
  Fenetre(const Fenetre&) = delete;
  Fenetre& operator=(const Fenetre&) = delete;
  virtual ~Fenetre();

  // The program's window of that handle; null for any other.
  static Fenetre* De(HWND poignee);
  // The window's own keys, which the loop hands it before the dialog keys; null for none.
  virtual HACCEL Raccourcis() const { return nullptr; }

  HWND Poignee() const { return fenetre_; }
  bool Visible() const { return fenetre_ != nullptr && IsWindowVisible(fenetre_); }
  void Montrer();
  void Cacher();
  // The smallest frame the user can size the window to, at 96 dpi.
  void FixerTailleMinimale(int largeur, int hauteur) { minimale_ = {largeur, hauteur}; }
  // The control of that identifier.
  HWND Controle(int identifiant) const { return GetDlgItem(fenetre_, identifiant); }

 protected:
  // Creates the window, its client area `largeur` x `hauteur` at 96 dpi, hidden.
  void Creer(const std::wstring& titre, DWORD style, DWORD styleEtendu, HWND proprietaire,
             int largeur, int hauteur, HMENU menu = nullptr);
  // Creates the window as a child control of `parent`, visible, filling no place until laid out.
  void CreerEnfant(HWND parent, int identifiant);
  // A child control in the message font of the screen.
  HWND AjouterControle(const wchar_t* classe, const std::wstring& texte, DWORD style,
                       int identifiant, Cadre place);
  // Pixels at 96 dpi in the window's own.
  int AEchelle(int pixels) const;
  // Gives the focus to `controle`, and gives it back there whenever the window is activated
  // again, as a dialog does.
  void Focaliser(HWND controle);
  // The message font at the window's scale.
  HFONT Police() const { return police_; }

  // The window's messages; those it does not take go to the system's default handling.
  virtual LRESULT Traiter(UINT message, WPARAM w, LPARAM l);
  // Lays the controls out anew once the window has been given its client size.
  virtual void Disposer(int largeur, int hauteur);

 private:
  static LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l);
  void ChangerEchelle(const RECT& proposee);
  void Placer();
  SIZE TailleMinimale() const;
  bool Activer(WPARAM w);
  void FocaliserSuivant(WPARAM w, LPARAM l);

  struct Place {
    HWND controle;
    Cadre place;
  };
  HWND fenetre_ = nullptr;
  HFONT police_ = nullptr;
  std::vector<Place> places_;
  // The control that had the focus when the window was last deactivated.
  HWND focus_ = nullptr;
  SIZE minimale_{0, 0};
};

}  // namespace morvalis::win32
