/*
 * Turns a particle number into a ready effect: the DataDB row gives the file, the engine loads it,
 * and null passes through.
 */
#include "factory/ParticleFactory.h"

#include "db/DataDB.h"
#include "engine/particle/ParticleSystem.h"

using namespace engine;

ParticleSystemQuad* ParticleFactory::create(int no) {
    ParticleDBData* row = DataDB::getInstance()->getParticleDBData(no);
    if (!row) return nullptr;
    ParticleSystemQuad* system = ParticleSystemQuad::create(row->getFullPath());
    if (system) system->setPositionType(ParticlePositionType::GROUPED);
    return system;
}
