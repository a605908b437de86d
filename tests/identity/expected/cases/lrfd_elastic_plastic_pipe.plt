    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    3                                                                           Line 3 : Total number of axial thrusts for elastic-plastic section
  150           -8.0000000E+00  1.2000000E+06                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for elastic-plastic EI
  1.2000000E+01  7.3929700E+07  1.6231636E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  2.4000000E+01  7.3929700E+07  3.2463273E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  3.6000000E+01  7.3929700E+07  4.8694909E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  4.8000000E+01  7.3929700E+07  6.4926545E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  6.0000000E+01  7.3929700E+07  8.1158181E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  7.2000000E+01  7.3929700E+07  9.7389818E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  8.4000000E+01  7.3929700E+07  1.1362145E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  9.6000000E+01  7.3929700E+07  1.2985309E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  1.0800000E+02  7.3929700E+07  1.4608473E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  1.2000000E+02  7.3929700E+07  1.6231636E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  1.3200000E+02  7.3929700E+07  1.7854800E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  1.4400000E+02  7.3929700E+07  1.9477964E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  1.5600000E+02  7.3929700E+07  2.1101127E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  1.6800000E+02  7.3929700E+07  2.2724291E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  1.8000000E+02  7.3929700E+07  2.4347454E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  1.9200000E+02  7.3929700E+07  2.5970618E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  2.0400000E+02  7.3929700E+07  2.7593782E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  2.1600000E+02  7.3929700E+07  2.9216945E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  2.2800000E+02  7.3929700E+07  3.0840109E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  2.4000000E+02  7.3929700E+07  3.2463273E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  2.5200000E+02  7.3929700E+07  3.4086436E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  2.6400000E+02  7.3929700E+07  3.5709600E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  2.7600000E+02  7.3929700E+07  3.7332763E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  2.8800000E+02  7.3929700E+07  3.8955927E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  3.0000000E+02  7.3929700E+07  4.0579091E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  3.1200000E+02  7.3929700E+07  4.2202254E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  3.2400000E+02  7.3929700E+07  4.3825418E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  3.3600000E+02  7.3929700E+07  4.5448582E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  3.4800000E+02  7.3929700E+07  4.7071745E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  3.6000000E+02  7.3929700E+07  4.8694909E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  3.7200000E+02  7.3929700E+07  5.0318072E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  3.8400000E+02  7.3929700E+07  5.1941236E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  3.9600000E+02  7.3929700E+07  5.3564400E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  4.0800000E+02  7.3929700E+07  5.5187563E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  4.2000000E+02  7.3929700E+07  5.6810727E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  4.3200000E+02  7.3929700E+07  5.8433891E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  4.4400000E+02  7.3929700E+07  6.0057054E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  4.5600000E+02  7.3929700E+07  6.1680218E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  4.6800000E+02  7.3929700E+07  6.3303381E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  4.8000000E+02  7.3929700E+07  6.4926545E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  4.9200000E+02  7.3929700E+07  6.6549709E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  5.0400000E+02  7.3929700E+07  6.8172872E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  5.1600000E+02  7.3929700E+07  6.9796036E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  5.2800000E+02  7.3929700E+07  7.1419200E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  5.4000000E+02  7.3929700E+07  7.3042363E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  5.5200000E+02  7.3929700E+07  7.4665527E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  5.6400000E+02  7.3929700E+07  7.6288690E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  5.7600000E+02  7.3929700E+07  7.7911854E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  5.8800000E+02  7.3929700E+07  7.9535018E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  6.0000000E+02  7.3929700E+07  8.1158181E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  6.1200000E+02  7.3929700E+07  8.2781345E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  6.2400000E+02  7.3929700E+07  8.4404509E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  6.3600000E+02  7.3929700E+07  8.6027672E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  6.4800000E+02  7.3929700E+07  8.7650836E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  6.6000000E+02  7.3929700E+07  8.9273999E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  6.7200000E+02  7.3929700E+07  9.0897163E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  6.8400000E+02  7.3929700E+07  9.2520327E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  6.9600000E+02  7.3929700E+07  9.4143490E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  7.0800000E+02  7.3929700E+07  9.5766654E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  7.2000000E+02  7.3929700E+07  9.7389818E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  7.3200000E+02  7.3929700E+07  9.9012981E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  7.4400000E+02  7.3929700E+07  1.0063614E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  7.5600000E+02  7.3929700E+07  1.0225931E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  7.6800000E+02  7.3929700E+07  1.0388247E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  7.8000000E+02  7.3929700E+07  1.0550564E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  7.9200000E+02  7.3929700E+07  1.0712880E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  8.0400000E+02  7.3929700E+07  1.0875196E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  8.1600000E+02  7.3929700E+07  1.1037513E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  8.2800000E+02  7.3929700E+07  1.1199829E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  8.4000000E+02  7.3929700E+07  1.1362145E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  8.5200000E+02  7.3929700E+07  1.1524462E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  8.6400000E+02  7.3929700E+07  1.1686778E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  8.7600000E+02  7.3929700E+07  1.1849094E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  8.8800000E+02  7.3929700E+07  1.2011411E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  9.0000000E+02  7.3929700E+07  1.2173727E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  9.1200000E+02  7.3929700E+07  1.2336044E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  9.2400000E+02  7.3929700E+07  1.2498360E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  9.3600000E+02  7.3929700E+07  1.2660676E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  9.4800000E+02  7.3929700E+07  1.2822993E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  9.6000000E+02  7.3929700E+07  1.2985309E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  9.7200000E+02  7.3929700E+07  1.3147625E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  9.8400000E+02  7.3929700E+07  1.3309942E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  9.9600000E+02  7.3929700E+07  1.3472258E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  1.0080000E+03  7.3929700E+07  1.3634574E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  1.0200000E+03  7.3929700E+07  1.3796891E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  1.0320000E+03  7.3929700E+07  1.3959207E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  1.0440000E+03  7.3929700E+07  1.4121524E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  1.0560000E+03  7.3929700E+07  1.4283840E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  1.0680000E+03  7.3929700E+07  1.4446156E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  1.0800000E+03  7.3929700E+07  1.4608473E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  1.0920000E+03  7.3929700E+07  1.4770789E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  1.1040000E+03  7.3929700E+07  1.4933105E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  1.1160000E+03  7.3929700E+07  1.5095422E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  1.1280000E+03  7.3929700E+07  1.5257738E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  1.1400000E+03  7.3929700E+07  1.5420054E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  1.1520000E+03  7.3929700E+07  1.5582371E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  1.1640000E+03  7.3929700E+07  1.5744687E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  1.1760000E+03  7.3929700E+07  1.5907004E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  1.1880000E+03  7.3929700E+07  1.6069320E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  1.2000000E+03  7.3929700E+07  1.6231636E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  1.2000000E+03  6.1608083E+07  1.9477964E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  1.2000000E+03  5.2806929E+07  2.2724291E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  1.2000000E+03  4.6206062E+07  2.5970618E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  1.2000000E+03  4.1072056E+07  2.9216945E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  1.2000000E+03  3.6964850E+07  3.2463273E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  1.2000000E+03  3.3604409E+07  3.5709600E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  1.2000000E+03  3.0804042E+07  3.8955927E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  1.2000000E+03  2.8434500E+07  4.2202254E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  1.2000000E+03  2.6403464E+07  4.5448582E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  1.2000000E+03  2.4643233E+07  4.8694909E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  1.2000000E+03  2.3103031E+07  5.1941236E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  1.2000000E+03  2.1744029E+07  5.5187563E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  1.2000000E+03  2.0536028E+07  5.8433891E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  1.2000000E+03  1.9455184E+07  6.1680218E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  1.2000000E+03  1.8482425E+07  6.4926545E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  1.2000000E+03  1.7602310E+07  6.8172872E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  1.2000000E+03  1.6802205E+07  7.1419200E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  1.2000000E+03  1.6071674E+07  7.4665527E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  1.2000000E+03  1.5402021E+07  7.7911854E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  1.2000000E+03  1.4785940E+07  8.1158181E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  1.2000000E+03  1.4217250E+07  8.4404509E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  1.2000000E+03  1.3690685E+07  8.7650836E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  1.2000000E+03  1.3201732E+07  9.0897163E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  1.2000000E+03  1.2746500E+07  9.4143490E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  1.2000000E+03  1.2321617E+07  9.7389818E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  1.2000000E+03  1.1924145E+07  1.0063614E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  1.2000000E+03  1.1551516E+07  1.0388247E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  1.2000000E+03  1.1201470E+07  1.0712880E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  1.2000000E+03  1.0872015E+07  1.1037513E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  1.2000000E+03  1.0561386E+07  1.1362145E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  1.2000000E+03  1.0268014E+07  1.1686778E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  1.2000000E+03  9.9905000E+06  1.2011411E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  1.2000000E+03  9.7275921E+06  1.2336044E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  1.2000000E+03  9.4781667E+06  1.2660676E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  1.2000000E+03  9.2412125E+06  1.2985309E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  1.2000000E+03  9.0158171E+06  1.3309942E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  1.2000000E+03  8.8011548E+06  1.3634574E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  1.2000000E+03  8.5964767E+06  1.3959207E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  1.2000000E+03  8.4011023E+06  1.4283840E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  1.2000000E+03  8.2144111E+06  1.4608473E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  1.2000000E+03  8.0358370E+06  1.4933105E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  1.2000000E+03  7.8648617E+06  1.5257738E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  1.2000000E+03  7.7010104E+06  1.5582371E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  1.2000000E+03  7.5438469E+06  1.5907004E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  1.2000000E+03  7.3929700E+06  1.6231636E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  1.2000000E+03  7.2480098E+06  1.6556269E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  1.2000000E+03  7.1086250E+06  1.6880902E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  1.2000000E+03  6.9745000E+06  1.7205534E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  1.2000000E+03  6.8453426E+06  1.7530167E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  1.2000000E+03  6.7208818E+06  1.7854800E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
  150            1.0400000E+01  1.2000000E+06                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for elastic-plastic EI
  1.2000000E+01  7.3929700E+07  1.6231636E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=1
  2.4000000E+01  7.3929700E+07  3.2463273E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=2
  3.6000000E+01  7.3929700E+07  4.8694909E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=3
  4.8000000E+01  7.3929700E+07  6.4926545E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=4
  6.0000000E+01  7.3929700E+07  8.1158181E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=5
  7.2000000E+01  7.3929700E+07  9.7389818E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=6
  8.4000000E+01  7.3929700E+07  1.1362145E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=7
  9.6000000E+01  7.3929700E+07  1.2985309E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=8
  1.0800000E+02  7.3929700E+07  1.4608473E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=9
  1.2000000E+02  7.3929700E+07  1.6231636E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=10
  1.3200000E+02  7.3929700E+07  1.7854800E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=11
  1.4400000E+02  7.3929700E+07  1.9477964E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=12
  1.5600000E+02  7.3929700E+07  2.1101127E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=13
  1.6800000E+02  7.3929700E+07  2.2724291E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=14
  1.8000000E+02  7.3929700E+07  2.4347454E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=15
  1.9200000E+02  7.3929700E+07  2.5970618E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=16
  2.0400000E+02  7.3929700E+07  2.7593782E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=17
  2.1600000E+02  7.3929700E+07  2.9216945E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=18
  2.2800000E+02  7.3929700E+07  3.0840109E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=19
  2.4000000E+02  7.3929700E+07  3.2463273E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=20
  2.5200000E+02  7.3929700E+07  3.4086436E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=21
  2.6400000E+02  7.3929700E+07  3.5709600E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=22
  2.7600000E+02  7.3929700E+07  3.7332763E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=23
  2.8800000E+02  7.3929700E+07  3.8955927E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=24
  3.0000000E+02  7.3929700E+07  4.0579091E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=25
  3.1200000E+02  7.3929700E+07  4.2202254E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=26
  3.2400000E+02  7.3929700E+07  4.3825418E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=27
  3.3600000E+02  7.3929700E+07  4.5448582E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=28
  3.4800000E+02  7.3929700E+07  4.7071745E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=29
  3.6000000E+02  7.3929700E+07  4.8694909E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=30
  3.7200000E+02  7.3929700E+07  5.0318072E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=31
  3.8400000E+02  7.3929700E+07  5.1941236E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=32
  3.9600000E+02  7.3929700E+07  5.3564400E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=33
  4.0800000E+02  7.3929700E+07  5.5187563E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=34
  4.2000000E+02  7.3929700E+07  5.6810727E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=35
  4.3200000E+02  7.3929700E+07  5.8433891E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=36
  4.4400000E+02  7.3929700E+07  6.0057054E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=37
  4.5600000E+02  7.3929700E+07  6.1680218E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=38
  4.6800000E+02  7.3929700E+07  6.3303381E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=39
  4.8000000E+02  7.3929700E+07  6.4926545E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=40
  4.9200000E+02  7.3929700E+07  6.6549709E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=41
  5.0400000E+02  7.3929700E+07  6.8172872E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=42
  5.1600000E+02  7.3929700E+07  6.9796036E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=43
  5.2800000E+02  7.3929700E+07  7.1419200E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=44
  5.4000000E+02  7.3929700E+07  7.3042363E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=45
  5.5200000E+02  7.3929700E+07  7.4665527E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=46
  5.6400000E+02  7.3929700E+07  7.6288690E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=47
  5.7600000E+02  7.3929700E+07  7.7911854E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=48
  5.8800000E+02  7.3929700E+07  7.9535018E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=49
  6.0000000E+02  7.3929700E+07  8.1158181E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=50
  6.1200000E+02  7.3929700E+07  8.2781345E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=51
  6.2400000E+02  7.3929700E+07  8.4404509E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=52
  6.3600000E+02  7.3929700E+07  8.6027672E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=53
  6.4800000E+02  7.3929700E+07  8.7650836E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=54
  6.6000000E+02  7.3929700E+07  8.9273999E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=55
  6.7200000E+02  7.3929700E+07  9.0897163E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=56
  6.8400000E+02  7.3929700E+07  9.2520327E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=57
  6.9600000E+02  7.3929700E+07  9.4143490E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=58
  7.0800000E+02  7.3929700E+07  9.5766654E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=59
  7.2000000E+02  7.3929700E+07  9.7389818E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=60
  7.3200000E+02  7.3929700E+07  9.9012981E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=61
  7.4400000E+02  7.3929700E+07  1.0063614E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=62
  7.5600000E+02  7.3929700E+07  1.0225931E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=63
  7.6800000E+02  7.3929700E+07  1.0388247E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=64
  7.8000000E+02  7.3929700E+07  1.0550564E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=65
  7.9200000E+02  7.3929700E+07  1.0712880E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=66
  8.0400000E+02  7.3929700E+07  1.0875196E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=67
  8.1600000E+02  7.3929700E+07  1.1037513E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=68
  8.2800000E+02  7.3929700E+07  1.1199829E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=69
  8.4000000E+02  7.3929700E+07  1.1362145E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=70
  8.5200000E+02  7.3929700E+07  1.1524462E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=71
  8.6400000E+02  7.3929700E+07  1.1686778E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=72
  8.7600000E+02  7.3929700E+07  1.1849094E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=73
  8.8800000E+02  7.3929700E+07  1.2011411E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=74
  9.0000000E+02  7.3929700E+07  1.2173727E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=75
  9.1200000E+02  7.3929700E+07  1.2336044E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=76
  9.2400000E+02  7.3929700E+07  1.2498360E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=77
  9.3600000E+02  7.3929700E+07  1.2660676E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=78
  9.4800000E+02  7.3929700E+07  1.2822993E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=79
  9.6000000E+02  7.3929700E+07  1.2985309E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=80
  9.7200000E+02  7.3929700E+07  1.3147625E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=81
  9.8400000E+02  7.3929700E+07  1.3309942E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=82
  9.9600000E+02  7.3929700E+07  1.3472258E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=83
  1.0080000E+03  7.3929700E+07  1.3634574E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=84
  1.0200000E+03  7.3929700E+07  1.3796891E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=85
  1.0320000E+03  7.3929700E+07  1.3959207E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=86
  1.0440000E+03  7.3929700E+07  1.4121524E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=87
  1.0560000E+03  7.3929700E+07  1.4283840E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=88
  1.0680000E+03  7.3929700E+07  1.4446156E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=89
  1.0800000E+03  7.3929700E+07  1.4608473E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=90
  1.0920000E+03  7.3929700E+07  1.4770789E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=91
  1.1040000E+03  7.3929700E+07  1.4933105E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=92
  1.1160000E+03  7.3929700E+07  1.5095422E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=93
  1.1280000E+03  7.3929700E+07  1.5257738E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=94
  1.1400000E+03  7.3929700E+07  1.5420054E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=95
  1.1520000E+03  7.3929700E+07  1.5582371E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=96
  1.1640000E+03  7.3929700E+07  1.5744687E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=97
  1.1760000E+03  7.3929700E+07  1.5907004E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=98
  1.1880000E+03  7.3929700E+07  1.6069320E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=99
  1.2000000E+03  7.3929700E+07  1.6231636E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=100
  1.2000000E+03  6.1608083E+07  1.9477964E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=101
  1.2000000E+03  5.2806929E+07  2.2724291E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=102
  1.2000000E+03  4.6206062E+07  2.5970618E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=103
  1.2000000E+03  4.1072056E+07  2.9216945E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=104
  1.2000000E+03  3.6964850E+07  3.2463273E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=105
  1.2000000E+03  3.3604409E+07  3.5709600E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=106
  1.2000000E+03  3.0804042E+07  3.8955927E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=107
  1.2000000E+03  2.8434500E+07  4.2202254E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=108
  1.2000000E+03  2.6403464E+07  4.5448582E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=109
  1.2000000E+03  2.4643233E+07  4.8694909E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=110
  1.2000000E+03  2.3103031E+07  5.1941236E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=111
  1.2000000E+03  2.1744029E+07  5.5187563E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=112
  1.2000000E+03  2.0536028E+07  5.8433891E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=113
  1.2000000E+03  1.9455184E+07  6.1680218E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=114
  1.2000000E+03  1.8482425E+07  6.4926545E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=115
  1.2000000E+03  1.7602310E+07  6.8172872E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=116
  1.2000000E+03  1.6802205E+07  7.1419200E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=117
  1.2000000E+03  1.6071674E+07  7.4665527E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=118
  1.2000000E+03  1.5402021E+07  7.7911854E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=119
  1.2000000E+03  1.4785940E+07  8.1158181E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=120
  1.2000000E+03  1.4217250E+07  8.4404509E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=121
  1.2000000E+03  1.3690685E+07  8.7650836E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=122
  1.2000000E+03  1.3201732E+07  9.0897163E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=123
  1.2000000E+03  1.2746500E+07  9.4143490E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=124
  1.2000000E+03  1.2321617E+07  9.7389818E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=125
  1.2000000E+03  1.1924145E+07  1.0063614E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=126
  1.2000000E+03  1.1551516E+07  1.0388247E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=127
  1.2000000E+03  1.1201470E+07  1.0712880E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=128
  1.2000000E+03  1.0872015E+07  1.1037513E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=129
  1.2000000E+03  1.0561386E+07  1.1362145E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=130
  1.2000000E+03  1.0268014E+07  1.1686778E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=131
  1.2000000E+03  9.9905000E+06  1.2011411E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=132
  1.2000000E+03  9.7275921E+06  1.2336044E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=133
  1.2000000E+03  9.4781667E+06  1.2660676E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=134
  1.2000000E+03  9.2412125E+06  1.2985309E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=135
  1.2000000E+03  9.0158171E+06  1.3309942E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=136
  1.2000000E+03  8.8011548E+06  1.3634574E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=137
  1.2000000E+03  8.5964767E+06  1.3959207E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=138
  1.2000000E+03  8.4011023E+06  1.4283840E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=139
  1.2000000E+03  8.2144111E+06  1.4608473E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=140
  1.2000000E+03  8.0358370E+06  1.4933105E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=141
  1.2000000E+03  7.8648617E+06  1.5257738E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=142
  1.2000000E+03  7.7010104E+06  1.5582371E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=143
  1.2000000E+03  7.5438469E+06  1.5907004E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=144
  1.2000000E+03  7.3929700E+06  1.6231636E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=145
  1.2000000E+03  7.2480098E+06  1.6556269E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=146
  1.2000000E+03  7.1086250E+06  1.6880902E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=147
  1.2000000E+03  6.9745000E+06  1.7205534E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=148
  1.2000000E+03  6.8453426E+06  1.7530167E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=149
  1.2000000E+03  6.7208818E+06  1.7854800E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=150
  150            1.1000000E+01  1.2000000E+06                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for elastic-plastic EI
  1.2000000E+01  7.3929700E+07  1.6231636E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=1
  2.4000000E+01  7.3929700E+07  3.2463273E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=2
  3.6000000E+01  7.3929700E+07  4.8694909E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=3
  4.8000000E+01  7.3929700E+07  6.4926545E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=4
  6.0000000E+01  7.3929700E+07  8.1158181E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=5
  7.2000000E+01  7.3929700E+07  9.7389818E-07                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=6
  8.4000000E+01  7.3929700E+07  1.1362145E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=7
  9.6000000E+01  7.3929700E+07  1.2985309E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=8
  1.0800000E+02  7.3929700E+07  1.4608473E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=9
  1.2000000E+02  7.3929700E+07  1.6231636E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=10
  1.3200000E+02  7.3929700E+07  1.7854800E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=11
  1.4400000E+02  7.3929700E+07  1.9477964E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=12
  1.5600000E+02  7.3929700E+07  2.1101127E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=13
  1.6800000E+02  7.3929700E+07  2.2724291E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=14
  1.8000000E+02  7.3929700E+07  2.4347454E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=15
  1.9200000E+02  7.3929700E+07  2.5970618E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=16
  2.0400000E+02  7.3929700E+07  2.7593782E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=17
  2.1600000E+02  7.3929700E+07  2.9216945E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=18
  2.2800000E+02  7.3929700E+07  3.0840109E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=19
  2.4000000E+02  7.3929700E+07  3.2463273E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=20
  2.5200000E+02  7.3929700E+07  3.4086436E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=21
  2.6400000E+02  7.3929700E+07  3.5709600E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=22
  2.7600000E+02  7.3929700E+07  3.7332763E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=23
  2.8800000E+02  7.3929700E+07  3.8955927E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=24
  3.0000000E+02  7.3929700E+07  4.0579091E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=25
  3.1200000E+02  7.3929700E+07  4.2202254E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=26
  3.2400000E+02  7.3929700E+07  4.3825418E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=27
  3.3600000E+02  7.3929700E+07  4.5448582E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=28
  3.4800000E+02  7.3929700E+07  4.7071745E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=29
  3.6000000E+02  7.3929700E+07  4.8694909E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=30
  3.7200000E+02  7.3929700E+07  5.0318072E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=31
  3.8400000E+02  7.3929700E+07  5.1941236E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=32
  3.9600000E+02  7.3929700E+07  5.3564400E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=33
  4.0800000E+02  7.3929700E+07  5.5187563E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=34
  4.2000000E+02  7.3929700E+07  5.6810727E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=35
  4.3200000E+02  7.3929700E+07  5.8433891E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=36
  4.4400000E+02  7.3929700E+07  6.0057054E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=37
  4.5600000E+02  7.3929700E+07  6.1680218E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=38
  4.6800000E+02  7.3929700E+07  6.3303381E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=39
  4.8000000E+02  7.3929700E+07  6.4926545E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=40
  4.9200000E+02  7.3929700E+07  6.6549709E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=41
  5.0400000E+02  7.3929700E+07  6.8172872E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=42
  5.1600000E+02  7.3929700E+07  6.9796036E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=43
  5.2800000E+02  7.3929700E+07  7.1419200E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=44
  5.4000000E+02  7.3929700E+07  7.3042363E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=45
  5.5200000E+02  7.3929700E+07  7.4665527E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=46
  5.6400000E+02  7.3929700E+07  7.6288690E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=47
  5.7600000E+02  7.3929700E+07  7.7911854E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=48
  5.8800000E+02  7.3929700E+07  7.9535018E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=49
  6.0000000E+02  7.3929700E+07  8.1158181E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=50
  6.1200000E+02  7.3929700E+07  8.2781345E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=51
  6.2400000E+02  7.3929700E+07  8.4404509E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=52
  6.3600000E+02  7.3929700E+07  8.6027672E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=53
  6.4800000E+02  7.3929700E+07  8.7650836E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=54
  6.6000000E+02  7.3929700E+07  8.9273999E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=55
  6.7200000E+02  7.3929700E+07  9.0897163E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=56
  6.8400000E+02  7.3929700E+07  9.2520327E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=57
  6.9600000E+02  7.3929700E+07  9.4143490E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=58
  7.0800000E+02  7.3929700E+07  9.5766654E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=59
  7.2000000E+02  7.3929700E+07  9.7389818E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=60
  7.3200000E+02  7.3929700E+07  9.9012981E-06                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=61
  7.4400000E+02  7.3929700E+07  1.0063614E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=62
  7.5600000E+02  7.3929700E+07  1.0225931E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=63
  7.6800000E+02  7.3929700E+07  1.0388247E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=64
  7.8000000E+02  7.3929700E+07  1.0550564E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=65
  7.9200000E+02  7.3929700E+07  1.0712880E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=66
  8.0400000E+02  7.3929700E+07  1.0875196E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=67
  8.1600000E+02  7.3929700E+07  1.1037513E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=68
  8.2800000E+02  7.3929700E+07  1.1199829E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=69
  8.4000000E+02  7.3929700E+07  1.1362145E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=70
  8.5200000E+02  7.3929700E+07  1.1524462E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=71
  8.6400000E+02  7.3929700E+07  1.1686778E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=72
  8.7600000E+02  7.3929700E+07  1.1849094E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=73
  8.8800000E+02  7.3929700E+07  1.2011411E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=74
  9.0000000E+02  7.3929700E+07  1.2173727E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=75
  9.1200000E+02  7.3929700E+07  1.2336044E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=76
  9.2400000E+02  7.3929700E+07  1.2498360E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=77
  9.3600000E+02  7.3929700E+07  1.2660676E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=78
  9.4800000E+02  7.3929700E+07  1.2822993E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=79
  9.6000000E+02  7.3929700E+07  1.2985309E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=80
  9.7200000E+02  7.3929700E+07  1.3147625E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=81
  9.8400000E+02  7.3929700E+07  1.3309942E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=82
  9.9600000E+02  7.3929700E+07  1.3472258E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=83
  1.0080000E+03  7.3929700E+07  1.3634574E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=84
  1.0200000E+03  7.3929700E+07  1.3796891E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=85
  1.0320000E+03  7.3929700E+07  1.3959207E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=86
  1.0440000E+03  7.3929700E+07  1.4121524E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=87
  1.0560000E+03  7.3929700E+07  1.4283840E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=88
  1.0680000E+03  7.3929700E+07  1.4446156E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=89
  1.0800000E+03  7.3929700E+07  1.4608473E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=90
  1.0920000E+03  7.3929700E+07  1.4770789E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=91
  1.1040000E+03  7.3929700E+07  1.4933105E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=92
  1.1160000E+03  7.3929700E+07  1.5095422E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=93
  1.1280000E+03  7.3929700E+07  1.5257738E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=94
  1.1400000E+03  7.3929700E+07  1.5420054E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=95
  1.1520000E+03  7.3929700E+07  1.5582371E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=96
  1.1640000E+03  7.3929700E+07  1.5744687E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=97
  1.1760000E+03  7.3929700E+07  1.5907004E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=98
  1.1880000E+03  7.3929700E+07  1.6069320E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=99
  1.2000000E+03  7.3929700E+07  1.6231636E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=100
  1.2000000E+03  6.1608083E+07  1.9477964E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=101
  1.2000000E+03  5.2806929E+07  2.2724291E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=102
  1.2000000E+03  4.6206062E+07  2.5970618E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=103
  1.2000000E+03  4.1072056E+07  2.9216945E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=104
  1.2000000E+03  3.6964850E+07  3.2463273E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=105
  1.2000000E+03  3.3604409E+07  3.5709600E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=106
  1.2000000E+03  3.0804042E+07  3.8955927E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=107
  1.2000000E+03  2.8434500E+07  4.2202254E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=108
  1.2000000E+03  2.6403464E+07  4.5448582E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=109
  1.2000000E+03  2.4643233E+07  4.8694909E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=110
  1.2000000E+03  2.3103031E+07  5.1941236E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=111
  1.2000000E+03  2.1744029E+07  5.5187563E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=112
  1.2000000E+03  2.0536028E+07  5.8433891E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=113
  1.2000000E+03  1.9455184E+07  6.1680218E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=114
  1.2000000E+03  1.8482425E+07  6.4926545E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=115
  1.2000000E+03  1.7602310E+07  6.8172872E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=116
  1.2000000E+03  1.6802205E+07  7.1419200E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=117
  1.2000000E+03  1.6071674E+07  7.4665527E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=118
  1.2000000E+03  1.5402021E+07  7.7911854E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=119
  1.2000000E+03  1.4785940E+07  8.1158181E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=120
  1.2000000E+03  1.4217250E+07  8.4404509E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=121
  1.2000000E+03  1.3690685E+07  8.7650836E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=122
  1.2000000E+03  1.3201732E+07  9.0897163E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=123
  1.2000000E+03  1.2746500E+07  9.4143490E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=124
  1.2000000E+03  1.2321617E+07  9.7389818E-05                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=125
  1.2000000E+03  1.1924145E+07  1.0063614E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=126
  1.2000000E+03  1.1551516E+07  1.0388247E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=127
  1.2000000E+03  1.1201470E+07  1.0712880E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=128
  1.2000000E+03  1.0872015E+07  1.1037513E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=129
  1.2000000E+03  1.0561386E+07  1.1362145E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=130
  1.2000000E+03  1.0268014E+07  1.1686778E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=131
  1.2000000E+03  9.9905000E+06  1.2011411E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=132
  1.2000000E+03  9.7275921E+06  1.2336044E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=133
  1.2000000E+03  9.4781667E+06  1.2660676E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=134
  1.2000000E+03  9.2412125E+06  1.2985309E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=135
  1.2000000E+03  9.0158171E+06  1.3309942E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=136
  1.2000000E+03  8.8011548E+06  1.3634574E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=137
  1.2000000E+03  8.5964767E+06  1.3959207E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=138
  1.2000000E+03  8.4011023E+06  1.4283840E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=139
  1.2000000E+03  8.2144111E+06  1.4608473E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=140
  1.2000000E+03  8.0358370E+06  1.4933105E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=141
  1.2000000E+03  7.8648617E+06  1.5257738E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=142
  1.2000000E+03  7.7010104E+06  1.5582371E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=143
  1.2000000E+03  7.5438469E+06  1.5907004E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=144
  1.2000000E+03  7.3929700E+06  1.6231636E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=145
  1.2000000E+03  7.2480098E+06  1.6556269E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=146
  1.2000000E+03  7.1086250E+06  1.6880902E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=147
  1.2000000E+03  6.9745000E+06  1.7205534E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=148
  1.2000000E+03  6.8453426E+06  1.7530167E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=149
  1.2000000E+03  6.7208818E+06  1.7854800E-04                                   Line 5 : Elas-Plas Moment, EI, Curvature for Sect#=1, AxLd#=3, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    3  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  3.1595914E-01  1.4249732E-06  2.3750000E+04 -3.7915096E+02  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  2.9781254E-01  1.6137202E+05  2.1098506E+04 -3.5737504E+02  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  2.7977909E-01  3.0421647E+05  1.8603311E+04 -3.3573491E+02  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  2.6195896E-01  4.2965408E+05  1.6263002E+04 -3.1435076E+02  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  2.4444011E-01  5.3879243E+05  1.4075358E+04 -2.9332814E+02  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  2.2729907E-01  6.3272050E+05  1.2037445E+04 -2.7275888E+02  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  2.1060169E-01  7.1250386E+05  1.0145714E+04 -2.5272203E+02  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  1.9440393E-01  7.7918062E+05  8.3960893E+03 -2.3328471E+02  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  1.7875253E-01  8.3375789E+05  6.7840535E+03 -2.1450303E+02  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  1.6368577E-01  8.7720889E+05  5.3047200E+03 -1.9642292E+02  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  1.4923411E-01  9.1047056E+05  3.9529062E+03 -1.7908093E+02  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  1.3542088E-01  9.3444165E+05  2.7231966E+03 -1.6250506E+02  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  1.2226289E-01  9.4998128E+05  1.6100028E+03 -1.4671546E+02  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  1.0977103E-01  9.5790784E+05  6.0761626E+02 -1.3172523E+02  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  9.7950861E-02  9.5899838E+05 -2.8974230E+02 -1.1754103E+02  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02  8.6803149E-02  9.5398820E+05 -1.0878796E+03 -1.0416378E+02  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02  7.6324380E-02  9.4357081E+05 -1.7925906E+03 -9.1589256E+01  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02  6.6507250E-02  9.2839815E+05 -2.4096232E+03 -7.9808700E+01  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02  5.7341118E-02  9.0908105E+05 -2.9446481E+03 -6.8809342E+01  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02  4.8812441E-02  8.8618986E+05 -3.4032315E+03 -5.8574929E+01  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02  4.0905165E-02  8.6025531E+05 -3.7908116E+03 -4.9086198E+01  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02  3.3601106E-02  8.3176950E+05 -4.1126787E+03 -4.0321327E+01  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02  2.6880290E-02  8.0118701E+05 -4.3739583E+03 -3.2256348E+01  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02  2.0721271E-02  7.6892618E+05 -4.5795970E+03 -2.4865525E+01  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02  1.5101428E-02  7.3537038E+05 -4.7343511E+03 -1.8121714E+01  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02  9.9972325E-03  7.0086948E+05 -4.8427773E+03 -1.1996679E+01  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02  5.3844909E-03  6.6574127E+05 -4.9092264E+03 -6.4613891E+00  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02  1.2385716E-03  6.3027297E+05 -4.9378380E+03 -1.4862859E+00  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02 -2.4653961E-03  5.9472276E+05 -4.9325381E+03  2.9584754E+00  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02 -5.7523403E-03  5.5932132E+05 -4.8970375E+03  6.9028083E+00  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02 -8.6470846E-03  5.2427341E+05 -4.8348320E+03  1.0376501E+01  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02 -1.1174205E-02  4.8975938E+05 -4.7492040E+03  1.3409046E+01  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02 -1.3357903E-02  4.5593670E+05 -4.6432253E+03  1.6029483E+01  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02 -1.5221894E-02  4.2294146E+05 -4.5197606E+03  1.8266273E+01  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02 -1.6789317E-02  3.9088989E+05 -4.3814721E+03  2.0147180E+01  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02 -1.8082645E-02  3.5987973E+05 -4.2308253E+03  2.1699174E+01  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02 -1.9123623E-02  3.2999168E+05 -4.0700942E+03  2.2948347E+01  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02 -1.9933208E-02  3.0129073E+05 -3.9013687E+03  2.3919850E+01  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02 -2.0531526E-02  2.7382746E+05 -3.7265610E+03  2.4637832E+01  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02 -2.0937835E-02  2.4763930E+05 -3.5474134E+03  2.5125402E+01  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02 -2.1170497E-02  2.2275174E+05 -3.3655054E+03  2.5404597E+01  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02 -2.1246965E-02  1.9917943E+05 -3.1822620E+03  2.5496358E+01  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02 -2.1183766E-02  1.7692731E+05 -2.9989612E+03  2.5420519E+01  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02 -2.0996505E-02  1.5599163E+05 -2.8167424E+03  2.5195806E+01  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02 -2.0699861E-02  1.3636090E+05 -2.6366141E+03  2.4839834E+01  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02 -2.0307601E-02  1.1801681E+05 -2.4594619E+03  2.4369121E+01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02 -1.9832586E-02  1.0093510E+05 -2.2860563E+03  2.3799103E+01  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02 -1.9286795E-02  8.5086369E+04 -2.1170606E+03  2.3144153E+01  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02 -1.8681340E-02  7.0436769E+04 -1.9530382E+03  2.2417608E+01  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02 -1.8026495E-02  5.6948755E+04 -1.7944604E+03  2.1631794E+01  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02 -1.7331717E-02  4.4581694E+04 -1.6417129E+03  2.0798060E+01  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02 -1.6605678E-02  3.3292460E+04 -1.4951033E+03  1.9926814E+01  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02 -1.5856294E-02  2.3035976E+04 -1.3548676E+03  1.9027553E+01  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02 -1.5090757E-02  1.3765702E+04 -1.2211764E+03  1.8108909E+01  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02 -1.4315568E-02  5.4340883E+03 -1.0941410E+03  1.7178681E+01  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02 -1.3536568E-02 -2.0070248E+03 -9.7381982E+02  1.6243882E+01  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02 -1.2758975E-02 -8.6060395E+03 -8.6022307E+02  1.5310770E+01  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02 -1.1987417E-02 -1.4411278E+04 -7.5331865E+02  1.4384901E+01  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02 -1.1225965E-02 -1.9470691E+04 -6.5303684E+02  1.3471158E+01  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02 -1.0478165E-02 -2.3831610E+04 -5.5927500E+02  1.2573798E+01  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02 -9.7470764E-03 -2.7540519E+04 -4.7190195E+02  1.1696492E+01  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02 -9.0352992E-03 -3.0642870E+04 -3.9076209E+02  1.0842359E+01  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02 -8.3450090E-03 -3.3182916E+04 -3.1567916E+02  1.0014011E+01  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02 -7.6779869E-03 -3.5203580E+04 -2.4645982E+02  9.2135843E+00  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02 -7.0356498E-03 -3.6746340E+04 -1.8289691E+02  8.4427797E+00  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02 -6.4190794E-03 -3.7851143E+04 -1.2477248E+02  7.7028953E+00  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02 -5.8290506E-03 -3.8556336E+04 -7.1860556E+01  6.9948607E+00  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02 -5.2660576E-03 -3.8898619E+04 -2.3929688E+01  6.3192692E+00  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02 -4.7303407E-03 -3.8913010E+04  1.9254753E+01  5.6764088E+00  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02 -4.2219098E-03 -3.8632836E+04  5.7928475E+01  5.0662918E+00  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02 -3.7405685E-03 -3.8089727E+04  9.2326381E+01  4.4886823E+00  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02 -3.2859360E-03 -3.7313632E+04  1.2268088E+02  3.9431233E+00  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02 -2.8574681E-03 -3.6332837E+04  1.4922039E+02  3.4289617E+00  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02 -2.4544770E-03 -3.5174004E+04  1.7216799E+02  2.9453724E+00  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02 -2.0761501E-03 -3.3862212E+04  1.9174030E+02  2.4913802E+00  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02 -1.7215677E-03 -3.2421006E+04  2.0814644E+02  2.0658812E+00  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02 -1.3897191E-03 -3.0872454E+04  2.2158720E+02  1.6676629E+00  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02 -1.0795184E-03 -2.9237213E+04  2.3225431E+02  1.2954221E+00  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02 -7.8981908E-04 -2.7534591E+04  2.4032984E+02  9.4778290E-01  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02 -5.1942720E-04 -2.5782624E+04  2.4598579E+02  6.2331263E-01  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02 -2.6711426E-04 -2.3998145E+04  2.4938365E+02  3.2053711E-01  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02 -3.1628980E-05 -2.2196865E+04  2.5067422E+02  3.7954776E-02  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02  1.8829171E-04 -2.0393446E+04  2.4999743E+02 -2.2595005E-01  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02  3.9391237E-04 -1.8601583E+04  2.4748231E+02 -4.7269485E-01  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02  5.8648949E-04 -1.6834081E+04  2.4324698E+02 -7.0378738E-01  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02  7.6726243E-04 -1.5102933E+04  2.3739877E+02 -9.2071491E-01  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02  9.3744509E-04 -1.3419399E+04  2.3003443E+02 -1.1249341E+00  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02  1.0982180E-03 -1.1794078E+04  2.2124037E+02 -1.3178616E+00  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02  1.2507208E-03 -1.0236984E+04  2.1109295E+02 -1.5008649E+00  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02  1.3960454E-03 -8.7576158E+03  1.9965892E+02 -1.6752544E+00  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02  1.5352290E-03 -7.3650251E+03  1.8699582E+02 -1.8422748E+00  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02  1.6692483E-03 -6.0678812E+03  1.7315247E+02 -2.0030979E+00  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02  1.7990127E-03 -4.8745311E+03  1.5816959E+02 -2.1588152E+00  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02  1.9253591E-03 -3.7930564E+03  1.4208030E+02 -2.3104309E+00  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02  2.0490457E-03 -2.8313252E+03  1.2491087E+02 -2.4588549E+00  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02  2.1707470E-03 -1.9970391E+03  1.0668137E+02 -2.6048964E+00  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02  2.2910480E-03 -1.2977755E+03  8.7406413E+01 -2.7492576E+00  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02  2.4104390E-03 -7.4102337E+02  6.7095989E+01 -2.8925267E+00  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02  2.5293103E-03 -3.3421412E+02  4.5756273E+01 -3.0351724E+00  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02  2.6479473E-03 -8.4745636E+01  2.3390520E+01 -3.1775368E+00  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02  2.7665249E-03  0.0000000E+00  0.0000000E+00 -3.3198298E+00  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1
  0.0000000E+00  1.3283446E-01  3.9582588E-07  1.0000000E+04 -1.5940135E+02  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  1.2520917E-01  6.7807315E+04  8.8852515E+03 -1.5025101E+02  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  1.1763143E-01  1.2782600E+05  7.8361801E+03 -1.4115772E+02  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  1.1014332E-01  1.8052778E+05  6.8521932E+03 -1.3217199E+02  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  1.0278180E-01  2.2637878E+05  5.9323566E+03 -1.2333817E+02  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  9.5579023E-02  2.6583720E+05  5.0754378E+03 -1.1469483E+02  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  8.8562648E-02  2.9935133E+05  4.2799458E+03 -1.0627518E+02  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  8.1756180E-02  3.2735784E+05  3.5441685E+03 -9.8107416E+01  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  7.5179258E-02  3.5028029E+05  2.8662074E+03 -9.0215110E+01  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  6.8847955E-02  3.6852796E+05  2.2440098E+03 -8.2617546E+01  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  6.2775066E-02  3.8249480E+05  1.6753984E+03 -7.5330079E+01  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  5.6970385E-02  3.9255868E+05  1.1580980E+03 -6.8364462E+01  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  5.1440968E-02  3.9908074E+05  6.8976100E+02 -6.1729162E+01  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  4.6191390E-02  4.0240500E+05  2.6798921E+02 -5.5429668E+01  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  4.1223981E-02  4.0285805E+05 -1.0964519E+02 -4.9468777E+01  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02  3.6539059E-02  4.0074889E+05 -4.4558152E+02 -4.3846870E+01  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02  3.2135144E-02  3.9636896E+05 -7.4225408E+02 -3.8562173E+01  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02  2.8009166E-02  3.8999220E+05 -1.0020775E+03 -3.3610999E+01  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02  2.4156653E-02  3.8187522E+05 -1.2274338E+03 -2.8987984E+01  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02  2.0571914E-02  3.7225765E+05 -1.4206612E+03 -2.4686296E+01  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02  1.7248204E-02  3.6136243E+05 -1.5840441E+03 -2.0697844E+01  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02  1.4177884E-02  3.4939626E+05 -1.7198048E+03 -1.7013460E+01  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02  1.1352562E-02  3.3655008E+05 -1.8300964E+03 -1.3623075E+01  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02  8.7632324E-03  3.2299956E+05 -1.9169966E+03 -1.0515879E+01  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02  6.4003919E-03  3.0890571E+05 -1.9825035E+03 -7.6804702E+00  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02  4.2541581E-03  2.9441544E+05 -2.0285311E+03 -5.1049897E+00  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02  2.3143704E-03  2.7966217E+05 -2.0569072E+03 -2.7772445E+00  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02  5.7068365E-04  2.6476650E+05 -2.0693706E+03 -6.8482039E-01  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02 -9.8734702E-04  2.4983682E+05 -2.0675706E+03  1.1848164E+00  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02 -2.3701905E-03  2.3496996E+05 -2.0530660E+03  2.8442285E+00  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02 -3.5882714E-03  2.2025186E+05 -2.0273255E+03  4.3059256E+00  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02 -4.6519102E-03  2.0575822E+05 -1.9917279E+03  5.5822923E+00  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02 -5.5712700E-03  1.9155512E+05 -1.9475638E+03  6.6855240E+00  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02 -6.3563101E-03  1.7769967E+05 -1.8960366E+03  7.6275721E+00  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02 -7.0167460E-03  1.6424063E+05 -1.8382650E+03  8.4200952E+00  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02 -7.5620152E-03  1.5121900E+05 -1.7752848E+03  9.0744183E+00  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02 -8.0012487E-03  1.3866865E+05 -1.7080515E+03  9.6014984E+00  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02 -8.3432468E-03  1.2661681E+05 -1.6374432E+03  1.0011896E+01  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02 -8.5964603E-03  1.1508470E+05 -1.5642637E+03  1.0315752E+01  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02 -8.7689757E-03  1.0408801E+05 -1.4892450E+03  1.0522771E+01  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02 -8.8685039E-03  9.3637400E+04 -1.4130511E+03  1.0642205E+01  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02 -8.9023729E-03  8.3739007E+04 -1.3362809E+03  1.0682847E+01  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02 -8.8775235E-03  7.4394882E+04 -1.2594718E+03  1.0653028E+01  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02 -8.8005080E-03  6.5603428E+04 -1.1831027E+03  1.0560610E+01  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02 -8.6774909E-03  5.7359804E+04 -1.1075977E+03  1.0412989E+01  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02 -8.5142527E-03  4.9656311E+04 -1.0333294E+03  1.0217103E+01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02 -8.3161951E-03  4.2482751E+04 -9.6062186E+02  9.9794342E+00  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02 -8.0883484E-03  3.5826763E+04 -8.8975423E+02  9.7060181E+00  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02 -7.8353798E-03  2.9674136E+04 -8.2096373E+02  9.4024557E+00  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02 -7.5616034E-03  2.4009099E+04 -7.5444876E+02  9.0739241E+00  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02 -7.2709917E-03  1.8814589E+04 -6.9037195E+02  8.7251900E+00  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02 -6.9671870E-03  1.4072499E+04 -6.2886302E+02  8.3606244E+00  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02 -6.6535146E-03  9.7639018E+03 -5.7002159E+02  7.9842176E+00  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02 -6.3329958E-03  5.8692614E+03 -5.1391986E+02  7.5995949E+00  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02 -6.0083613E-03  2.3686170E+03 -4.6060520E+02  7.2100336E+00  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02 -5.6820660E-03 -7.5824599E+02 -4.1010255E+02  6.8184792E+00  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02 -5.3563023E-03 -3.5316433E+03 -3.6241680E+02  6.4275628E+00  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02 -5.0330151E-03 -5.9718555E+03 -3.1753495E+02  6.0396181E+00  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02 -4.7139154E-03 -8.0990075E+03 -2.7542821E+02  5.6566984E+00  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02 -4.4004947E-03 -9.9329616E+03 -2.3605396E+02  5.2805936E+00  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02 -4.0940391E-03 -1.1493225E+04 -1.9935757E+02  4.9128469E+00  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02 -3.7956426E-03 -1.2798872E+04 -1.6527415E+02  4.5547712E+00  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02 -3.5062208E-03 -1.3868471E+04 -1.3373010E+02  4.2074650E+00  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02 -3.2265237E-03 -1.4720032E+04 -1.0464464E+02  3.8718284E+00  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02 -2.9571483E-03 -1.5370961E+04 -7.7931179E+01  3.5485780E+00  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02 -2.6985512E-03 -1.5838018E+04 -5.3498558E+01  3.2382614E+00  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02 -2.4510597E-03 -1.6137291E+04 -3.1252238E+01  2.9412717E+00  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02 -2.2148839E-03 -1.6284180E+04 -1.1095362E+01  2.6578607E+00  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02 -1.9901266E-03 -1.6293377E+04  7.0702834E+00  2.3881519E+00  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02 -1.7767944E-03 -1.6178864E+04  2.3343382E+01  2.1321533E+00  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02 -1.5748069E-03 -1.5953910E+04  3.7822300E+01  1.8897682E+00  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02 -1.3840063E-03 -1.5631080E+04  5.0604373E+01  1.6608076E+00  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02 -1.2041664E-03 -1.5222242E+04  6.1785279E+01  1.4449997E+00  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02 -1.0350005E-03 -1.4738580E+04  7.1458480E+01  1.2420005E+00  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02 -8.7616928E-04 -1.4190616E+04  7.9714733E+01  1.0514031E+00  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02 -7.2728865E-04 -1.3588226E+04  8.6641671E+01  8.7274638E-01  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02 -5.8793618E-04 -1.2940670E+04  9.2323443E+01  7.0552341E-01  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02 -4.5765779E-04 -1.2256612E+04  9.6840409E+01  5.4918935E-01  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02 -3.3597382E-04 -1.1544152E+04  1.0026890E+02  4.0316859E-01  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02 -2.2238469E-04 -1.0810857E+04  1.0268101E+02  2.6686163E-01  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02 -1.1637620E-04 -1.0063789E+04  1.0414445E+02  1.3965144E-01  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02 -1.7424513E-05 -9.3095376E+03  1.0472247E+02  2.0909416E-02  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02  7.4999267E-05 -8.5542544E+03  1.0447375E+02 -8.9999120E-02  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02  1.6142475E-04 -7.8036848E+03  1.0345240E+02 -1.9370970E-01  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02  2.4237823E-04 -7.0632008E+03  1.0170797E+02 -2.9085388E-01  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02  3.1837895E-04 -6.3378344E+03  9.9285498E+01 -3.8205474E-01  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02  3.8993554E-04 -5.6323092E+03  9.6225579E+01 -4.6792265E-01  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02  4.5754272E-04 -4.9510727E+03  9.2564473E+01 -5.4905126E-01  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02  5.2167817E-04 -4.2983269E+03  8.8334239E+01 -6.2601380E-01  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02  5.8279960E-04 -3.6780577E+03  8.3562895E+01 -6.9935952E-01  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02  6.4134196E-04 -3.0940639E+03  7.8274603E+01 -7.6961035E-01  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02  6.9771474E-04 -2.5499840E+03  7.2489878E+01 -8.3725768E-01  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02  7.5229945E-04 -2.0493220E+03  6.6225817E+01 -9.0275934E-01  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02  8.0544716E-04 -1.5954704E+03  5.9496352E+01 -9.6653659E-01  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02  8.5747612E-04 -1.1917331E+03  5.2312523E+01 -1.0289713E+00  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02  9.0866943E-04 -8.4134431E+02  4.4682774E+01 -1.0904033E+00  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02  9.5927278E-04 -5.4748677E+02  3.6613264E+01 -1.1511273E+00  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02  1.0094922E-03 -3.1330673E+02  2.8108199E+01 -1.2113907E+00  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02  1.0594920E-03 -1.4192695E+02  1.9170187E+01 -1.2713904E+00  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02  1.1093922E-03 -3.6456835E+01  9.8006074E+00 -1.3312707E+00  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02  1.1592669E-03  0.0000000E+00  0.0000000E+00 -1.3911203E+00  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2
  0.0000000E+00  3.8578430E-01  1.5833035E-07  2.9000000E+04 -4.6294115E+02  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  3.6362775E-01  1.9703099E+05  2.5762540E+04 -4.3635330E+02  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  3.4160937E-01  3.7143999E+05  2.2715916E+04 -4.0993124E+02  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  3.1985144E-01  5.2459545E+05  1.9858405E+04 -3.8382173E+02  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  2.9846137E-01  6.5784976E+05  1.7187294E+04 -3.5815364E+02  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  2.7753258E-01  7.7253259E+05  1.4699000E+04 -3.3303910E+02  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  2.5714550E-01  8.6994504E+05  1.2389190E+04 -3.0857460E+02  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  2.3736842E-01  9.5135464E+05  1.0252890E+04 -2.8484211E+02  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  2.1825845E-01  1.0179911E+06  8.2845821E+03 -2.6191014E+02  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  1.9986230E-01  1.0710427E+06  6.4783005E+03 -2.3983476E+02  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  1.8221716E-01  1.1116534E+06  4.8277173E+03 -2.1866060E+02  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  1.6535153E-01  1.1409207E+06  3.3262205E+03 -1.9842184E+02  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  1.4928592E-01  1.1598935E+06  1.9669867E+03 -1.7914311E+02  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  1.3403364E-01  1.1695710E+06  7.4304619E+02 -1.6084036E+02  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  1.1960146E-01  1.1709021E+06 -3.5265743E+02 -1.4352175E+02  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02  1.0599033E-01  1.1647844E+06 -1.3272140E+03 -1.2718840E+02  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02  9.3195955E-02  1.1520648E+06 -2.1876987E+03 -1.1183515E+02  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02  8.1209415E-02  1.1335393E+06 -2.9411299E+03 -9.7451298E+01  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02  7.0017720E-02  1.1099536E+06 -3.5944311E+03 -8.4021264E+01  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02  5.9604332E-02  1.0820042E+06 -4.1543984E+03 -7.1525198E+01  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02  4.9949652E-02  1.0503390E+06 -4.6276716E+03 -5.9939583E+01  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02  4.1031478E-02  1.0155589E+06 -5.0207101E+03 -4.9237773E+01  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02  3.2825420E-02  9.7821885E+05 -5.3397719E+03 -3.9390503E+01  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02  2.5305295E-02  9.3882970E+05 -5.5908966E+03 -3.0366354E+01  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02  1.8443484E-02  8.9785951E+05 -5.7798913E+03 -2.2132181E+01  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02  1.2211258E-02  8.5573544E+05 -5.9123198E+03 -1.4653510E+01  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02  6.5790802E-03  8.1284549E+05 -5.9934941E+03 -7.8948962E+00  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02  1.5168745E-03  7.6954035E+05 -6.0284686E+03 -1.8202494E+00  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02 -3.0057243E-03  7.2613523E+05 -6.0220367E+03  3.6068691E+00  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02 -7.0191522E-03  6.8291179E+05 -5.9787293E+03  8.4229826E+00  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02 -1.0553718E-02  6.4012002E+05 -5.9028145E+03  1.2664461E+01  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02 -1.3639427E-02  5.9798011E+05 -5.7983001E+03  1.6367312E+01  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02 -1.6305828E-02  5.5668432E+05 -5.6689366E+03  1.9566994E+01  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02 -1.8581879E-02  5.1639883E+05 -5.5182217E+03  2.2298255E+01  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02 -2.0495828E-02  4.7726551E+05 -5.3494060E+03  2.4594993E+01  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02 -2.2075114E-02  4.3940371E+05 -5.1654995E+03  2.6490137E+01  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02 -2.3346288E-02  4.0291196E+05 -4.9692791E+03  2.8015546E+01  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02 -2.4334937E-02  3.6786959E+05 -4.7632962E+03  2.9201925E+01  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02 -2.5065634E-02  3.3433838E+05 -4.5498857E+03  3.0078761E+01  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02 -2.5561890E-02  3.0236400E+05 -4.3311748E+03  3.0674268E+01  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02 -2.5846127E-02  2.7197758E+05 -4.1090922E+03  3.1015352E+01  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02 -2.5939651E-02  2.4319700E+05 -3.8853776E+03  3.1127581E+01  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02 -2.5862644E-02  2.1602831E+05 -3.6615917E+03  3.1035173E+01  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02 -2.5634156E-02  1.9046690E+05 -3.4391255E+03  3.0760988E+01  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02 -2.5272112E-02  1.6649876E+05 -3.2192104E+03  3.0326534E+01  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02 -2.4793318E-02  1.4410153E+05 -3.0029278E+03  2.9751981E+01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02 -2.4213478E-02  1.2324559E+05 -2.7912184E+03  2.9056174E+01  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02 -2.3547218E-02  1.0389502E+05 -2.5848922E+03  2.8256662E+01  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02 -2.2808107E-02  8.6008526E+04 -2.3846372E+03  2.7369728E+01  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02 -2.2008685E-02  6.9540248E+04 -2.1910287E+03  2.6410422E+01  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02 -2.1160501E-02  5.4440578E+04 -2.0045378E+03  2.5392601E+01  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02 -2.0274143E-02  4.0656864E+04 -1.8255401E+03  2.4328972E+01  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02 -1.9359277E-02  2.8134068E+04 -1.6543238E+03  2.3231132E+01  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02 -1.8424682E-02  1.6815368E+04 -1.4910971E+03  2.2109619E+01  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02 -1.7478297E-02  6.6427081E+03 -1.3359962E+03  2.0973956E+01  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02 -1.6527253E-02 -2.4427104E+03 -1.1890922E+03  1.9832704E+01  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02 -1.5577923E-02 -1.0499984E+04 -1.0503978E+03  1.8693507E+01  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02 -1.4635955E-02 -1.7588109E+04 -9.1987389E+02  1.7563146E+01  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02 -1.3706320E-02 -2.3765632E+04 -7.9743526E+02  1.6447584E+01  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02 -1.2793350E-02 -2.9090340E+04 -6.8295669E+02  1.5352019E+01  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02 -1.1900778E-02 -3.3618986E+04 -5.7627806E+02  1.4280933E+01  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02 -1.1031779E-02 -3.7407064E+04 -4.7720942E+02  1.3238135E+01  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02 -1.0189011E-02 -4.0508604E+04 -3.8553560E+02  1.2226813E+01  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02 -9.3746480E-03 -4.2976011E+04 -3.0102059E+02  1.1249578E+01  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02 -8.5904199E-03 -4.4859926E+04 -2.2341150E+02  1.0308504E+01  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02 -7.8376478E-03 -4.6209121E+04 -1.5244225E+02  9.4051774E+00  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02 -7.1172779E-03 -4.7070415E+04 -8.7836968E+01  8.5407335E+00  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02 -6.4299141E-03 -4.7488614E+04 -2.9313099E+01  7.7158969E+00  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02 -5.7758496E-03 -4.7506475E+04  2.3415800E+01  6.9310195E+00  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02 -5.1550970E-03 -4.7164685E+04  7.0637490E+01  6.1861164E+00  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02 -4.5674165E-03 -4.6501862E+04  1.1263875E+02  5.4808999E+00  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02 -4.0123435E-03 -4.5554571E+04  1.4970331E+02  4.8148122E+00  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02 -3.4892137E-03 -4.4357348E+04  1.8211004E+02  4.1870564E+00  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02 -2.9971875E-03 -4.2942744E+04  2.1013129E+02  3.5966250E+00  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02 -2.5352731E-03 -4.1341378E+04  2.3403152E+02  3.0423277E+00  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02 -2.1023475E-03 -3.9581997E+04  2.5406604E+02  2.5228170E+00  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02 -1.6971770E-03 -3.7691544E+04  2.7047999E+02  2.0366125E+00  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02 -1.3184362E-03 -3.5695238E+04  2.8350744E+02  1.5821234E+00  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02 -9.6472505E-04 -3.3616654E+04  2.9337069E+02  1.1576701E+00  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02 -6.3458615E-04 -3.1477812E+04  3.0027972E+02  7.6150338E-01  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02 -3.2651970E-04 -2.9299263E+04  3.0443170E+02  3.9182364E-01  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02 -3.8998086E-05 -2.7100189E+04  3.0601073E+02  4.6797703E-02  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02  2.2952069E-04 -2.4898492E+04  3.0518767E+02 -2.7542483E-01  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02  4.8058048E-04 -2.2710890E+04  3.0212004E+02 -5.7669658E-01  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02  7.1571524E-04 -2.0553020E+04  2.9695204E+02 -8.5885829E-01  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02  9.3643809E-04 -1.8439522E+04  2.8981474E+02 -1.1237257E+00  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02  1.1442310E-03 -1.6384144E+04  2.8082625E+02 -1.3730772E+00  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02  1.3405353E-03 -1.4399827E+04  2.7009206E+02 -1.6086423E+00  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02  1.5267423E-03 -1.2498796E+04  2.5770542E+02 -1.8320907E+00  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02  1.7041850E-03 -1.0692651E+04  2.4374781E+02 -2.0450221E+00  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02  1.8741301E-03 -8.9924408E+03  2.2828949E+02 -2.2489561E+00  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02  2.0377695E-03 -7.4087512E+03  2.1139008E+02 -2.4453234E+00  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02  2.1962139E-03 -5.9517732E+03  1.9309928E+02 -2.6354567E+00  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02  2.3504848E-03 -4.6313739E+03  1.7345754E+02 -2.8205818E+00  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02  2.5015082E-03 -3.4571598E+03  1.5249693E+02 -3.0018099E+00  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02  2.6501075E-03 -2.4385342E+03  1.3024195E+02 -3.1801290E+00  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02  2.7969968E-03 -1.5847488E+03  1.0671046E+02 -3.3563961E+00  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02  2.9427748E-03 -9.0494738E+02  8.1914644E+01 -3.5313298E+00  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02  3.0879184E-03 -4.0820350E+02  5.5862049E+01 -3.7055020E+00  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02  3.2327756E-03 -1.0354988E+02  2.8556651E+01 -3.8793308E+00  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02  3.3775603E-03  0.0000000E+00  0.0000000E+00 -4.0530724E+00  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 3
  2.3750000E+04  3.1595914E-01  9.5899838E+05  2.3750000E+04 -2.5203612E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  1.0000000E+04  1.3283446E-01  4.0285805E+05  1.0000000E+04 -1.0590676E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  2.9000000E+04  3.8578430E-01  1.1709021E+06  2.9000000E+04 -3.0772975E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
