#include "ui/DialoguesQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

#include "shell/Version.h"
#include "ui/DialogueFichierPoints.h"
#include "ui/FiltresFichier.h"
#include "ui/IconeProgramme.h"
#include "ui/TexteFenetre.h"

namespace morvalis {

namespace {

void PreparerDialogue(QFileDialog& dialogue, const DemandeFichier& demande,
                      const QStringList& filtres) {
  const bool ouvrir = demande.sens == SensDialogue::Ouvrir;
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  dialogue.setAcceptMode(ouvrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialogue.setFileMode(ouvrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialogue.setNameFilters(filtres);
  const QString selectionne = filtres.value(demande.indexFiltre - 1);
  dialogue.selectNameFilter(selectionne);
  if (ouvrir) return;
  const QString extension = ExtensionDuFiltre(selectionne);
  dialogue.setDefaultSuffix(extension);
  // Qt's dialog itself changes the extension of the name when the filter changes.
  if (!demande.nomPropose.isEmpty() && !extension.isEmpty())
    dialogue.selectFile(demande.nomPropose + u'.' + extension);
  QObject::connect(&dialogue, &QFileDialog::filterSelected, &dialogue,
                   [&dialogue](const QString& filtreQt) {
                     dialogue.setDefaultSuffix(ExtensionDuFiltre(filtreQt));
                   });
}

}  // namespace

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
  return boite.exec() == QMessageBox::Yes;
}

std::optional<FichierChoisiQt> DialogueFichierQt::Afficher(QWidget* parent,
                                                         const DemandeFichier& demande) {
  const QStringList filtres = FiltresQt(demande.filtre);
  DialogueFichierPoints dialogue(parent, demande.titre, demande.dossier);
  PreparerDialogue(dialogue, demande, filtres);
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
    return std::nullopt;
  return FichierChoisiQt{dialogue.selectedFiles().constFirst(),
                       static_cast<int>(filtres.indexOf(dialogue.selectedNameFilter())) + 1};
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
  return QProcess::startDetached(DepuisNomSysteme(chemin), {});
}

}  // namespace morvalis
