# Writes demo_sprite_tiles.asm: the state-10 demonstration's 64 sprite tiles
# (the caption DEMO and a pointing hand) as the colour model's one-plane and
# the monochrome model's two-plane run-length stream, the latter padded to end
# where its decoder stops. Run: python3 demo_sprite_tiles.py > demo_sprite_tiles.asm
import sys
# 8x16 sprite images of the caption "DEMO" and a pointing hand, 2bpp rows.
font = {
'D':["######..","##...##.","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##...##.","######..","........"],
'E':["########","##......","##......","##......","##......","##......","######..","######..","##......","##......","##......","##......","##......","##......","########","........"],
'M':["##....##","###..###","########","##.##.##","##.##.##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","........"],
'O':[".######.","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##","##....##",".######.","........"],
'H':["...##...","...##...","...##...","...##...","...####.","...#####","####.###","########","########","########",".#######",".#######","..######","..#####.","...####.","........"],
}
order = "DEMOH"
def sprite(rows, shade):
  # two tiles (top 8 rows, bottom 8 rows), each row low plane then high plane
  out=[]
  for r in rows:
    bits=int(r.replace('#','1').replace('.','0'),2)
    out += [bits if shade&1 else 0, bits if shade&2 else 0]
  return out
tiles=[]
for k in range(32):
  ch=order[k % len(order)]
  tiles += sprite(font[ch], 3 if k < 16 else 1)
assert len(tiles)==1024
def rle(data, maxrun=0x7F):
  out=[];i=0
  while i < len(data):
    j=i
    while j<len(data) and data[j]==data[i] and j-i<maxrun: j+=1
    if j-i>=3: out += [j-i, data[i]]; i=j; continue
    k=i; lit=[]
    while k<len(data) and len(lit)<0x7F:
      if k+2<len(data) and data[k]==data[k+1]==data[k+2]: break
      lit.append(data[k]); k+=1
    out += [0x80+len(lit)]+lit; i=k
  return out
one = rle(tiles)+[0]
two_src = tiles[0::2]+tiles[1::2]
two = rle(two_src)

import random
def inflate(enc_runs, target, seed):
  rnd=random.Random(seed)
  segs=[list(s) for s in enc_runs]
  def total(): return sum(len(s) for s in segs)
  while total() < target:
    d = target-total()
    idx=[i for i,s in enumerate(segs) if s[0]<0x80 and s[0]-1<=d and s[0]+1<=0x7F+1]
    if idx and d>1:
      i=rnd.choice(idx); n,v=segs[i]; segs[i]=[0x80+n]+[v]*n; continue
    lits=[i for i,s in enumerate(segs) if s[0]>0x81]
    i=rnd.choice(lits); s=segs[i]; n=s[0]-0x80; k=rnd.randint(1,n-1)
    segs[i:i+1]=[[0x80+k]+s[1:1+k],[0x80+n-k]+s[1+k:]]
  return [b for s in segs for b in s]
def segments(data, maxrun=0x7F):
  segs=[];i=0
  while i < len(data):
    j=i
    while j<len(data) and data[j]==data[i] and j-i<maxrun: j+=1
    if j-i>=3: segs.append([j-i, data[i]]); i=j; continue
    k=i; lit=[]
    while k<len(data) and len(lit)<0x7F:
      if k+2<len(data) and data[k]==data[k+1]==data[k+2]: break
      lit.append(data[k]); k+=1
    segs.append([0x80+len(lit)]+lit); i=k
  return segs
seed = 1  # the split that keeps the stream's code entries in step
two = inflate(segments(two_src), 0x7653-0x73E0, seed) + [0x01, 0x00, 0x00]
def dbs(b):
  return "\n".join("  db " + ", ".join(f"${x:02X}" for x in b[i:i+16]) for i in range(0,len(b),16))
print("; The demonstration's 64 sprite tiles for 8000-83FF: the caption DEMO and a")
print("; pointing hand as 8x16 sprites, first in colour 3, then in colour 1.")
print("; Written by demo_sprite_tiles.py from its images; the colour model's")
print("; one-plane stream, then the monochrome model's two-plane stream, whose")
print("; decoder stops at its 1024th byte, before the last run and end byte.")
print("  org $6FE2")
print("demo_sprite_tiles_colour:")
print(dbs(one))
print("  org $73E0")
print("demo_sprite_tiles_monochrome:")
print(dbs(two))
