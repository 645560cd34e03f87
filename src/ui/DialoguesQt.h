// Qt's own file dialog, message box and process start, behind the interfaces the windows use.
#pragma once

#include <QMessageBox>

#include "state/Services.h"
#include "ui/ServicesFenetre.h"
#include "ui/logique/QuestionGenreSource.h"

namespace morvalis {

// Qt's widget-based file dialog, the same on every system: the filters, the selected filter and
// the texts of its buttons do not depend on a desktop's own dialog. The save dialog proposes a
// name, gives a name typed without extension the one of the selected filter, refuses a folder
// that does not exist, asks when the name's point extension is not the one the filter writes,
// and asks before replacing a file.
class DialogueFichierQt final : public DialogueFichier {
 public:
  std::optional<FichierChoisiQt> Afficher(QWidget* parent, const DemandeFichier& demande) override;
};

// A modal box with one OK button over the active window; "critical" gives it the error icon.
class BoiteMessageQt final : public BoiteMessage {
 public:
  void Afficher(std::string_view texte, std::string_view titre, bool iconeCritique) override;
};

class LanceurQt final : public LanceurProgramme {
 public:
  bool Demarrer(const std::string& chemin) override;
};

// The logic's file dialog request in Qt's texts.
DemandeFichier DemandeQt(const DemandeFichierPoints& demande);

// The window that a box opened now belongs over: the modal one, else the active one.
QWidget* FenetreActive();
// A message box of the program: its icon, its title.
void PreparerBoite(QMessageBox& boite);
// A question with the buttons "Oui" and "Non", modal over `parent`, "Non" by default; true for
// "Oui".
bool PoserQuestion(QWidget* parent, const QString& titre, const QString& question);
// The kind of a source whose name and filter disagree, modal over `parent`: one button per
// answer, the name's first and by default, and "Annuler" (Escape), which gives nothing.
std::optional<GenreFormat> DemanderGenre(QWidget* parent, const QString& titre,
                                        const QuestionGenreSource& question);

}  // namespace morvalis
