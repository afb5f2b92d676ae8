; Scene 6's reveal of new tiles over 8C00-8DFF, run on both models once a frame
; during one cue through the far-call snippet at D320: cue frame n (1-0x40)
; queues eight VRAM writes, 8C00 + 8 (n - 1) on, from the same offset of this
; bank's block for the model, for the scene sequencer's VBlank handler. From
; frame 0x41 on nothing is queued. A cue timer of 0 would pass the test and
; queue 8FF8-8FFF; the cue list never calls with it.

  org $752D
  db $7B, $00                   ; data bytes before the routine
queue_scene_tile_update:
  ld a, (w_scene_select)
  cp 6
  ret nz
  ld a, (w_cue_timer)
  cp $41
  ret nc
; BC = 8 (n - 1), from the top three bits of n - 1 added into B.
  dec a
  ld c, a
  xor a
  sla c
  adc a, 0
  sla c
  adc a, 0
  sla c
  adc a, 0
  ld b, a
  ld hl, $8C00
  add hl, bc
  ld d, h
  ld e, l
  ldh a, (h_kqv_flag)
  and a
  ld hl, scene_6_revealed_tiles
  jr nz, .source
  ld hl, scene_6_revealed_tiles_monochrome
.source:
  add hl, bc
  ld b, h
  ld c, l
  ld hl, w_vram_queue
  ld a, 1
  ld (hl), a
  inc l
.entry:
  ld (hl), d
  inc l
  ld (hl), e
  inc l
  ld a, (bc)
  ld (hl), a
  inc l
  inc e
  inc bc
  ld a, e
  and 7
  jr nz, .entry
  ld (hl), $80
  ret
