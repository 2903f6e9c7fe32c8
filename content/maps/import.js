// Writes outlines.tsv from Natural Earth's countries at 1:50m. The build does not run it.
//
//     node import.js world-atlas/countries-50m.json > outlines.tsv

const topology = JSON.parse(require('fs').readFileSync(process.argv[2]));

const CODES = {
    Belgium: 'BE', Luxembourg: 'LU', Netherlands: 'NL', France: 'FR', Spain: 'ES', Portugal: 'PT', Italy: 'IT',
    Sweden: 'SE', Ireland: 'IR', Switzerland: 'CH', Germany: 'DE', Poland: 'PL', Austria: 'AT', Slovakia: 'SK',
    Czechia: 'CZ', Romania: 'RO', Greece: 'GR', Denmark: 'DK', Norway: 'NO', Finland: 'FI', 'Åland': 'FI',
    Canada: 'CA', India: 'IN', Russia: 'RU', 'South Korea': 'KO', Lithuania: 'LT', Latvia: 'LV', Egypt: 'EG',
    Brazil: 'BR', Mexico: 'MX',
};
const WITH_OVERSEAS_PARTS = ['NL', 'FR', 'ES', 'PT', 'NO'];

// The source has Great Britain in one piece. Each border runs from coast to coast.
const SCOTTISH_BORDER = [[-3.05, 54.98], [-3.03, 55.05], [-2.83, 55.14], [-2.63, 55.22], [-2.56, 55.32],
    [-2.47, 55.36], [-2.34, 55.37], [-2.33, 55.41], [-2.17, 55.47], [-2.23, 55.51], [-2.33, 55.63], [-2.22, 55.67],
    [-2.09, 55.76], [-2.03, 55.81]];
const WELSH_BORDER = [[-3.1, 53.26], [-2.92, 53.19], [-2.99, 53.15], [-2.84, 53.02], [-2.73, 52.97], [-2.8, 52.9],
    [-2.98, 52.96], [-3.15, 52.89], [-3.15, 52.8], [-2.97, 52.73], [-3.13, 52.58], [-3, 52.56], [-3.23, 52.45],
    [-2.96, 52.35], [-3.12, 52.15], [-3.1, 52.02], [-2.97, 51.9], [-2.84, 51.92], [-2.65, 51.83], [-2.68, 51.7],
    [-2.68, 51.6]];

const within = ([lon, lat], west, south, east, north) => lon > west && lon < east && lat > south && lat < north;
const inEurope = point => within(point, -11, 34, 32, 70) || within(point, 10, 69, 32, 72);

/** Douglas-Peucker. Europe is zoomed into, so it keeps more detail. */
function simplify(line) {
    const [first, last] = [line[0], line.at(-1)];
    const squeeze = Math.cos(first[1] * Math.PI / 180);
    const fromFirst = ([lon, lat]) => [(lon - first[0]) * squeeze, lat - first[1]];
    const [dx, dy] = fromFirst(last);
    const excess = line.slice(1, -1).map(point => {
        const [x, y] = fromFirst(point);
        const along = Math.max(0, Math.min(1, (x * dx + y * dy) / (dx * dx + dy * dy) || 0));
        return Math.hypot(x - along * dx, y - along * dy) / (within(point, -26, 27, 50, 72) ? 0.012 : 0.07);
    });
    const worst = Math.max(...excess);
    if (worst < 1)
        return [first, last];
    const split = excess.indexOf(worst) + 1;
    return [...simplify(line.slice(0, split + 1)), ...simplify(line.slice(split)).slice(1)];
}

// Neighbours share their arcs, so they still meet after simplifying.
const {scale, translate} = topology.transform;
const arcs = topology.arcs.map(arc => {
    let [x, y] = [0, 0];
    return simplify(arc.map(([dx, dy]) => [(x += dx) * scale[0] + translate[0], (y += dy) * scale[1] + translate[1]]));
});
const ringOf = indexes => indexes.flatMap(i => (i < 0 ? [...arcs[~i]].reverse() : arcs[i]).slice(1));

/** The two sides of a border across a ring, the one that reaches further north first. */
function cut(ring, border) {
    const nearest = ([lon, lat]) => {
        const distances = ring.map(point => Math.hypot(point[0] - lon, point[1] - lat));
        return distances.indexOf(Math.min(...distances));
    };
    const coast = (from, to) => [...ring, ...ring].slice(from, to + (to < from ? ring.length : 0) + 1);
    const [start, end, inland] = [nearest(border[0]), nearest(border.at(-1)), border.slice(1, -1)];
    const north = side => Math.max(...side.map(point => point[1]));
    return [[...coast(end, start), ...inland], [...coast(start, end), ...[...inland].reverse()]]
        .sort((a, b) => north(b) - north(a));
}

function partsOfBritain(ring) {
    if (ring.some(point => point[0] > 1)) {
        const [scotland, south] = cut(ring, SCOTTISH_BORDER);
        const [england, wales] = cut(south, WELSH_BORDER);
        return [['SC', scotland], ['EN', england], ['WA', wales]];
    }
    const lat = Math.min(...ring.map(point => point[1]));
    return [[lat > 55.2 ? 'SC' : lat > 53.8 ? '-' : lat > 52 ? 'WA' : 'EN', ring]];
}

function partsOf(name, ring) {
    if (name === 'United Kingdom')
        return partsOfBritain(ring);
    const code = CODES[name] ?? '-';
    const overseas = WITH_OVERSEAS_PARTS.includes(code) && !inEurope(ring[0]);
    const crimea = ring.every(point => within(point, 32, 44, 37, 47));
    return [[overseas || crimea ? '-' : code, ring]];
}

console.log('# One closed outline a row, as longitude,latitude pairs. Land of no country of ours has the code "-".');
console.log('# From Natural Earth (public domain), by import.js.');
console.log('code\tpoints');
for (const {type, arcs: polygons, properties: {name}} of topology.objects.countries.geometries) {
    const rings = (type === 'Polygon' ? [polygons] : polygons).map(([outer]) => ringOf(outer));
    for (const ring of rings.filter(ring => ring.length > 3 && name !== 'Antarctica')) {
        for (const [code, points] of partsOf(name, ring))
            console.log(code + '\t' + points.map(point => point.map(degrees => +degrees.toFixed(2))).join(' '));
    }
}
