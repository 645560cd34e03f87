/*
 * Runs the program's modal Qt dialogs and turns their outcome into the types the rest of the
 * program uses. A file request goes through DialogueFichierQt::Afficher, which hands it to
 * PreparerDialogue for the mode, filter, name check and proposed name, then reads the chosen files
 * and filter back once exec returns. The message boxes share PreparerBoite, called before exec so
 * that the icon and title are there when they show. Leaving a file or kind dialog without an
 * answer gives std::nullopt.
 */
#include "ui/DialoguesQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

#include "shell/Version.h"
#include "ui/CadreDialogue.h"
#include "ui/DialogueFichierPoints.h"
#include "ui/IconeProgramme.h"
#include "ui/TexteFenetre.h"
#include "ui/logique/LettresAcces.h"

namespace morvalis {

namespace {

// The extension Qt gives to a name typed without one, without its dot.
QString Suffixe(const PaireFiltre* paire) {
  // An extension of ".ptv" gives "ptv"; substr(1) throws on an empty one, so a filter pair must
  // have an extension.
  return paire == nullptr ? QString() : DepuisUtf8(ExtensionDuFiltre(*paire).substr(1));
}

void PreparerDialogue(DialogueFichierPoints& dialogue, const DemandeFichier& demande) {
  const bool ouvrir = demande.sens == SensDialogue::Ouvrir;
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  dialogue.setAcceptMode(ouvrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialogue.setFileMode(ouvrir ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
  // The request counts filters from 1, so 1 reads entry 0; an index out of range gives an empty
  // text, for which Paire returns null.
  const QString selectionne = dialogue.nameFilters().value(demande.indexFiltre - 1);
  dialogue.selectNameFilter(selectionne);
  if (ouvrir) return;
  dialogue.Controler(demande.controle);
  const PaireFiltre* paire = dialogue.Paire(selectionne);
  dialogue.setDefaultSuffix(Suffixe(paire));
  // Qt's dialog itself changes the extension of the name when the filter changes.
  if (!demande.nomPropose.isEmpty() && paire != nullptr)
    dialogue.selectFile(DepuisNomSysteme(NomPropose(NomSysteme(demande.nomPropose), *paire)));
  // Qt keeps one default suffix whatever the filter, so without this a name typed bare after a
  // change from .ptv to .ptm would still get "ptv".
  QObject::connect(&dialogue, &QFileDialog::filterSelected, &dialogue,
                   [&dialogue](const QString& filtreQt) {
                     dialogue.setDefaultSuffix(Suffixe(dialogue.Paire(filtreQt)));
                   });
}

}  // namespace

DemandeFichier DemandeQt(const DemandeFichierPoints& demande) {
  return {demande.sens,
          DepuisUtf8(demande.titre),
          demande.filtres,
          demande.indexFiltre,
          DepuisNomSysteme(demande.dossier),
          DepuisNomSysteme(demande.nomPropose)};
}

QWidget* FenetreActive() {
  QWidget* modale = QApplication::activeModalWidget();
  return modale != nullptr ? modale : QApplication::activeWindow();
}

void PreparerBoite(QMessageBox& boite) {
  boite.setWindowIcon(IconeProgramme());
  if (boite.windowTitle().isEmpty())
    boite.setWindowTitle(QString::fromUtf8(kTitreProgramme.data(), kTitreProgramme.size()));
}

bool PoserQuestion(QWidget* parent, const QString& titre, const QString& question) {
  QMessageBox boite(QMessageBox::Question, titre, question, QMessageBox::Yes | QMessageBox::No,
                    parent);
  // The texts do not depend on Qt's translations being installed.
  boite.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
  boite.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
  boite.setDefaultButton(QMessageBox::No);
  PreparerBoite(boite);
  // Renaming the buttons leaves them Yes and No for exec, and Escape counts as No, the one button
  // with that role.
  return boite.exec() == QMessageBox::Yes;
}

std::optional<FichierChoisiQt> DialogueFichierQt::Afficher(QWidget* parent,
                                                         const DemandeFichier& demande) {
  DialogueFichierPoints dialogue(parent, demande.titre, demande.dossier, demande.filtres);
  PreparerDialogue(dialogue, demande);
  // Its "Fichiers de type" row, which decides the kind, stays on the screen at any scale.
  PlacerALaMontre(dialogue, dialogue.minimumSizeHint());
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
    return std::nullopt;
  QStringList noms = dialogue.selectedFiles();
  // takeFirst shortens the list: of a, b and c, `premier` is a and `noms` keeps b and c.
  const QString premier = noms.takeFirst();
  // The position goes back to counting from 1, as in the request: the third filter gives 3.
  return FichierChoisiQt{
      premier, static_cast<int>(dialogue.nameFilters().indexOf(dialogue.selectedNameFilter())) + 1,
      noms};
}

std::optional<GenreFormat> DemanderGenre(QWidget* parent, const QString& titre,
                                        const QuestionGenreSource& question) {
  QMessageBox boite(QMessageBox::Question, titre, DepuisUtf8(question.texte), QMessageBox::NoButton,
                    parent);
  const std::string_view libelles[] = {question.reponses[0].libelle, question.reponses[1].libelle,
                                       kLibelleAnnulerQuestion};
  const std::vector<std::string> avecLettres = AvecLettresAcces(libelles);
  QPushButton* boutons[2];
  for (std::size_t i = 0; i < 2; ++i)
    boutons[i] = boite.addButton(DepuisUtf8(avecLettres[i]), QMessageBox::AcceptRole);
  QPushButton* annuler = boite.addButton(DepuisUtf8(avecLettres[2]), QMessageBox::RejectRole);
  boite.setDefaultButton(boutons[0]);
  boite.setEscapeButton(annuler);
  PreparerBoite(boite);
  boite.exec();
  // Both answers share AcceptRole, so only the button's address tells them apart; Annuler and
  // Escape match neither.
  for (std::size_t i = 0; i < 2; ++i)
    if (boite.clickedButton() == boutons[i]) return question.reponses[i].genre;
  return std::nullopt;
}

void BoiteMessageQt::Afficher(std::string_view texte, std::string_view titre, bool iconeCritique) {
  // The engine separates lines with CR LF; a label shows the CR as a character of its own.
  const QString lignes =
      DepuisWindows1252(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox boite(iconeCritique ? QMessageBox::Critical : QMessageBox::NoIcon,
                    DepuisWindows1252(titre), lignes, QMessageBox::Ok, FenetreActive());
  PreparerBoite(boite);
  boite.exec();
}

bool LanceurQt::Demarrer(const std::string& chemin) {
  // The program started outlives this one, and the path goes as a program name with no arguments,
  // so spaces in it do not split it.
  return QProcess::startDetached(DepuisNomSysteme(chemin), {});
}

}  // namespace morvalis
