#include "ui/DialogueFichierPoints.h"

#include <QFileInfo>
#include <QMessageBox>

#include "ui/DialoguesQt.h"
#include "ui/FiltresFichier.h"

namespace morvalis {

QString QuestionExtension(const QString& extensionTapee, const QString& filtreQt) {
  QString description = filtreQt.left(filtreQt.lastIndexOf(QStringLiteral(" (")));
  if (!description.isEmpty()) description[0] = description[0].toLower();
  return QStringLiteral(
             "Le nom se termine par .%1 mais le filtre choisi écrit des %2 (.%3). "
             "Continuer ?")
      .arg(extensionTapee, description, ExtensionDuFiltre(filtreQt));
}

void DialogueFichierPoints::accept() {
  if (acceptMode() == AcceptSave && !NomAcceptable()) return;
  QFileDialog::accept();
}

bool DialogueFichierPoints::NomAcceptable() {
  const QStringList noms = selectedFiles();
  if (noms.isEmpty()) return true;
  const QFileInfo nom(noms.constFirst());
  // A folder's name opens the folder, as Qt does.
  if (nom.isDir()) return true;
  if (!QFileInfo(nom.absolutePath()).isDir()) {
    QMessageBox boite(QMessageBox::Warning, windowTitle(),
                      QStringLiteral("Le dossier %1 n'existe pas : choisissez un dossier existant.")
                          .arg(QDir::toNativeSeparators(nom.absolutePath())),
                      QMessageBox::Ok, this);
    PreparerBoite(boite);
    boite.exec();
    return false;
  }
  const QString filtre = selectedNameFilter();
  const QString ecrite = ExtensionDuFiltre(filtre);
  const QString tapee = nom.suffix();
  if (ecrite.isEmpty() || !EstExtensionDePoints(tapee) ||
      tapee.compare(ecrite, Qt::CaseInsensitive) == 0)
    return true;
  return PoserQuestion(this, windowTitle(), QuestionExtension(tapee, filtre));
}

}  // namespace morvalis
