/*
 * A file dialog that checks the target's name before it closes. In save mode accept() asks
 * NomAcceptable, which finds the pair behind the selected filter and has the name judged by
 * `controle_` if set, by ControlerNomCible otherwise.
 */
#include "ui/DialogueFichierPoints.h"

#include <QMessageBox>

#include "ui/DialoguesQt.h"
#include "ui/FiltresFichier.h"
#include "ui/TexteFenetre.h"
#include "ui/logique/ControleNomCible.h"

namespace morvalis {

DialogueFichierPoints::DialogueFichierPoints(QWidget* parent, const QString& titre,
                                             const QString& dossier,
                                             std::vector<PaireFiltre> paires)
    : QFileDialog(parent, titre, dossier), paires_(std::move(paires)) {
  // Built from the member, as the parameter has been moved from. The filters must stay in the
  // order of `paires_`, because Paire matches them by position.
  setNameFilters(FiltresQt(DepuisUtf8(TexteFiltre(paires_))));
}

const PaireFiltre* DialogueFichierPoints::Paire(const QString& filtreQt) const {
  // -1, for a text that is none of the dialog's filters, falls beyond the pairs too.
  const auto index = static_cast<std::size_t>(nameFilters().indexOf(filtreQt));
  return index < paires_.size() ? &paires_[index] : nullptr;
}

void DialogueFichierPoints::accept() {
  // Returning without the base class's accept() keeps the dialog open for another name.
  if (acceptMode() == AcceptSave && !NomAcceptable()) return;
  QFileDialog::accept();
}

bool DialogueFichierPoints::NomAcceptable() {
  const QStringList noms = selectedFiles();
  const PaireFiltre* paire = Paire(selectedNameFilter());
  // With no name or no known pair there is nothing to judge.
  if (noms.isEmpty() || paire == nullptr) return true;
  const std::string nom = NomSysteme(noms.constFirst());
  ExistenceSysteme existence;
  const ControleNomCible controle =
      controle_ ? controle_(nom, static_cast<int>(nameFilters().indexOf(selectedNameFilter())) + 1)
                : ControlerNomCible(nom, *paire, existence);
  switch (controle.verdict) {
    case VerdictNomCible::Accepte:
      return true;
    case VerdictNomCible::Refuse: {
      QMessageBox boite(QMessageBox::Warning, windowTitle(), DepuisUtf8(controle.texte),
                        QMessageBox::Ok, this);
      PreparerBoite(boite);
      boite.exec();
      return false;
    }
    case VerdictNomCible::AConfirmer:
      return PoserQuestion(this, windowTitle(), DepuisUtf8(controle.texte));
  }
  return false;
}

}  // namespace morvalis
